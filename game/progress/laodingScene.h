#pragma once
// The background loader of a loading overlay that targets a scene by build index. It holds the
// load back, shows its progress up to 0.9 (where a held-back load stops once everything is
// built), then fills the bar and releases the hold-back so the new scene replaces the overlay.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/Sequence.h"

#include <memory>

namespace host {
class Image;
class SceneLoad;
} // namespace host

class laodingScene : public host::Component {
public:
    /// The running background load; null before start or when the load could not begin.
    std::shared_ptr<host::SceneLoad> AsyOp;
    host::Ref<host::Image> _LoadingBar;
    int LoadingSceneIndex = 0; ///< build index of the scene to load

    void start() override;

    static void bind(host::ClassBinder<laodingScene>& b);

private:
    host::Sequence loadInBackground();
};
