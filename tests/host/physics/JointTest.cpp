#include "host/core/Log.h"
#include "host/physics/ConfigurableJoint.h"
#include "host/physics/ObjectPose.h"
#include "tests/host/physics/PhysicsTestSupport.h"

#include <algorithm>
#include <cmath>

namespace {

class Joints : public physicstest::PhysicsFixture {
protected:
    /// A weightless tractor at the origin facing +Z and a trailer just behind it whose coupling (the
    /// joint's anchor, a pin reaching 0.5 m ahead of its front) sits inside the tractor's rear.
    void SetUp() override {
        PhysicsFixture::SetUp();
        truck = &boxBody("truck", {0, 2, 0}, {2, 1, 4}, 1000);
        trailer = &boxBody("trailer", {0, 2, -5.1f}, {2, 1, 6}, 500);
        for (auto* o : {truck, trailer})
            o->getComponent<host::Rigidbody>()->useGravity = false;
        joint = trailer->addComponent<host::ConfigurableJoint>();
        joint->anchor = {0, 0, 3.6f};
        truckBody = truck->getComponent<host::Rigidbody>();
        trailerBody = trailer->getComponent<host::Rigidbody>();
    }
    glm::vec3 couplingOnTrailer() const { return trailer->transform().transformPoint(joint->anchor); }
    glm::vec3 couplingOnTruck() const { return truck->transform().transformPoint(joint->connectedAnchor); }
    /// Pulls the tractor forward with `force` newtons for `n` steps, optionally turning it.
    void pull(int n, float force, float yawTorque = 0) {
        for (int i = 0; i < n; ++i) {
            truckBody->addRelativeForce({0, 0, force});
            truckBody->addTorque({0, yawTorque, 0});
            steps(1);
        }
    }
    float yawOf(const host::SceneObject& o) const {
        const glm::vec3 f = o.transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }

    host::SceneObject* truck = nullptr;
    host::SceneObject* trailer = nullptr;
    host::ConfigurableJoint* joint = nullptr;
    host::Rigidbody* truckBody = nullptr;
    host::Rigidbody* trailerBody = nullptr;
};

TEST_F(Joints, UnconnectedTheTrailerIsHeldToTheWorldAndTheTruckLeavesWithoutIt) {
    steps(2);
    EXPECT_TRUE(joint->isActive());
    pull(100, 5000);
    EXPECT_GT(truck->transform().position().z, 4.0f);
    EXPECT_LT(glm::length(trailer->transform().position() - glm::vec3(0, 2, -5.1f)), 0.01f);
}

TEST_F(Joints, AJointConnectedAtRunTimePullsTheTrailerAlongWithoutAGap) {
    steps(2);
    joint->connectedBody = truckBody;
    pull(150, 15000);
    const float travelled = truck->transform().position().z;
    EXPECT_GT(travelled, 10.0f);
    EXPECT_NEAR(trailer->transform().position().z, travelled - 5.1f, 0.05f);
    EXPECT_LT(glm::length(couplingOnTrailer() - couplingOnTruck()), 0.02f);
    EXPECT_NEAR(glm::length(trailerBody->velocity() - truckBody->velocity()), 0.0f, 0.05f);
}

TEST_F(Joints, TheTrailerPivotsAboutTheCouplingAndFollowsTheTurningTruck) {
    joint->connectedBody = truckBody;
    steps(1);
    pull(50, 15000);
    pull(150, 15000, 15000); // a long curve
    // The truck has turned more than the trailer, which swings about the coupling behind it.
    const float truckYaw = yawOf(*truck), trailerYaw = yawOf(*trailer);
    EXPECT_GT(std::abs(truckYaw), 20.0f);
    EXPECT_GT(std::abs(truckYaw - trailerYaw), 3.0f);
    EXPECT_LT(glm::length(couplingOnTrailer() - couplingOnTruck()), 0.05f);
    // Pitch and roll stay within the coupling's limits.
    const glm::vec3 up = trailer->transform().up();
    EXPECT_GT(glm::dot(up, truck->transform().up()), std::cos(glm::radians(21.0f)));
}

TEST_F(Joints, YawTurnsFreelyPastARightAngleWhilePitchAndRollStayLimited) {
    joint->connectedBody = truckBody;
    steps(1);
    // Spun on the spot until the truck stands crosswise and beyond: yaw is the free first angle
    // of the joint's rotation order, so nothing gives way at 90 degrees.
    float relative = 0, worstGap = 0;
    for (int i = 0; i < 400 && relative < 120; ++i) {
        truckBody->addTorque({0, 12000, 0});
        steps(1);
        const float c = glm::dot(truck->transform().forward(), trailer->transform().forward());
        relative = glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
        worstGap = std::max(worstGap, glm::length(couplingOnTrailer() - couplingOnTruck()));
        ASSERT_GT(glm::dot(trailer->transform().up(), truck->transform().up()),
                  std::cos(glm::radians(21.0f)));
    }
    EXPECT_GE(relative, 120.0f);
    EXPECT_LT(worstGap, 0.1f);
}

TEST_F(Joints, HitchingWhileTheTruckMovesDoesNotThrowTheBodiesAbout) {
    steps(1);
    truckBody->setVelocity({0, 0, 8});
    steps(5);
    joint->connectedBody = truckBody;
    steps(50);
    const glm::vec3 v = truckBody->velocity(), w = trailerBody->velocity();
    EXPECT_TRUE(std::isfinite(v.z) && std::isfinite(w.z));
    // Momentum is shared: 1000 kg at 8 m/s and 500 kg at rest end up together near 5.3 m/s.
    EXPECT_NEAR(v.z, 8.0f * 1000 / 1500, 0.2f);
    EXPECT_NEAR(w.z, v.z, 0.1f);
    EXPECT_LT(glm::length(trailerBody->angularVelocity()), 0.1f);
    EXPECT_LT(glm::length(couplingOnTrailer() - couplingOnTruck()), 0.02f);
}

TEST_F(Joints, TeleportingTheTruckCarriesTheHitchedTrailerAlong) {
    joint->connectedBody = truckBody;
    pull(20, 15000);
    truck->transform().setPosition({30, 2, 50});
    truck->transform().setEulerAngles({0, 90, 0});
    steps(1);
    EXPECT_LT(glm::length(couplingOnTrailer() - couplingOnTruck()), 0.02f);
    EXPECT_NEAR(yawOf(*trailer), 90.0f, 0.5f);
    EXPECT_LT(glm::length(trailerBody->velocity()), 0.05f);
}

TEST_F(Joints, DisablingTheConnectedBodyReleasesTheJointUntilItReturns) {
    joint->connectedBody = truckBody;
    steps(2);
    truckBody->setEnabled(false);
    steps(1);
    EXPECT_FALSE(joint->isActive());
    truckBody->setEnabled(true);
    steps(1);
    EXPECT_TRUE(joint->isActive());
}

TEST_F(Joints, PitchLimitsOutsideTheRotationOrdersRangeAreReportedAndClamped) {
    host::LogCapture log;
    joint->lowAngularXLimit = -120;
    steps(2);
    EXPECT_EQ(log.count("the pitch limits must lie within (-90, 90) degrees"), 1u);
    EXPECT_TRUE(joint->isActive());
}

} // namespace
