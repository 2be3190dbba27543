#pragma once
// The vehicle package's scene-wide state, one per engine: the active player vehicle, the mobile
// input mode and the driver's input. It also runs the wheels: every enabled VehicleWheel is
// simulated inside each physics step, grouped by the Rigidbody it hangs from, in the order the
// wheels were enabled.
#include "host/core/Engine.h"
#include "host/core/FieldCodec.h"
#include "host/core/Handle.h"
#include "host/physics/StepParticipant.h"
#include "host/vehicle/DriverInput.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace host {

class Rigidbody;
class VehicleController;
class VehicleWheel;
class WheelSet;

enum class MobileInputMode { TouchButtons, Tilt, SteeringWheel };

template <> struct EnumNames<MobileInputMode> {
    static constexpr std::array values{std::pair{"TouchButtons", MobileInputMode::TouchButtons},
                                       std::pair{"Tilt", MobileInputMode::Tilt},
                                       std::pair{"SteeringWheel", MobileInputMode::SteeringWheel}};
};

class VehicleSettings : public EngineModule, public StepParticipant {
public:
    explicit VehicleSettings(Engine& engine);
    ~VehicleSettings() override;
    /// The engine's vehicle settings; added (with the physics world) on first use. The app adds
    /// it at start-up: adding a module while the engine runs the modules' steps is not allowed.
    static VehicleSettings& of(Engine& engine);

    Ref<VehicleController> activePlayerVehicle; ///< the one vehicle that reads `input`
    MobileInputMode mobileInputMode = MobileInputMode::TouchButtons;
    DriverInput input;

    /// The enabled wheels hanging from `body`, in the order they were enabled.
    const std::vector<VehicleWheel*>& wheelsOf(const Rigidbody& body);

    void physicsStep(float dt) override;
    void bodyRemoved(const Rigidbody& body) override;

private:
    friend class VehicleWheel;
    void addWheel(VehicleWheel& w);
    void removeWheel(VehicleWheel& w);
    void regroup();

    Engine& m_engine;
    std::vector<VehicleWheel*> m_wheels; ///< enabled wheels, in order of enabling
    std::vector<std::unique_ptr<WheelSet>> m_groups;
    bool m_regroup = false;
};

} // namespace host
