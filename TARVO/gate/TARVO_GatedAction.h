#pragma once
// A grown-up's action that runs only once the parental gate, opened over the running page, is answered
// rightly.
#include <functional>

#include "engine/scene/Node.h"

class TARVO_Layer;

class TARVO_GatedAction : public eng::Node {
public:
    // Opens the gate over page (the running scene's page when null) and runs action on the right answer;
    // false when there is no page, or a gate is open there already.
    static bool open(std::function<void()> action, TARVO_Layer* page = nullptr);

private:
    void onUnlocked(eng::Ref* sender);

    std::function<void()> _action;
};
