#pragma once
// The background loader of a loading overlay that targets a scene by name. It fills its bar with
// the load's progress, shows "BE READY" once the progress passes 0.8 and lets the new scene
// replace the overlay as soon as loading has finished (the hold-back it sets when the load begins
// is released in that same first frame, so the load is never held at 0.9).
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/Sequence.h"

#include <memory>
#include <string>

namespace host {
class Image;
class SceneLoad;
class Text;
} // namespace host

class LoadingManager : public host::Component {
public:
    host::Ref<host::Text> loadingText;
    std::string LevelName; ///< scene to load, by name
    host::Ref<host::Image> fill;
    /// The running background load; null before start or when the load could not begin.
    std::shared_ptr<host::SceneLoad> asyncOper;

    void start() override;
    void update() override;

    void startLoading();
    void READY();
    void ActivateScene();

    static void bind(host::ClassBinder<LoadingManager>& b);

private:
    host::Sequence waitForLoad();
};
