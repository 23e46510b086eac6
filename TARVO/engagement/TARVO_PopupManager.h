#pragma once
// Decides, when the child comes back to the main menu, whether a promotion banner or the rating popup is due.
#include "engine/base/Ref.h"

class TARVO_PopupManager : public eng::Ref {
public:
    // The one instance, created on first use and kept for the whole run.
    static TARVO_PopupManager* sharedInstance();

    // Counts one shown page (every page's init, unless the page opts out).
    void actionEvent();
    // The main menu, when its entry animation ends: shows at most one popup on the running page, and takes
    // at most one decision per page shown since the last call.
    void chooseAndShowPopup();

private:
    bool _actionPending = false;
};
