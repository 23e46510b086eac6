#pragma once
// A small scene that shows the host works: shapes gliding with eased actions, one that answers taps.

namespace eng {
class Scene;
}

namespace desktop {

eng::Scene* createDemoScene();

}  // namespace desktop
