// The main block: the main window, the single-copy guard and the hub that ends the program.
#include "row_settings.h"
#include "shares.h"
#include "version.h"

namespace pendrel {

using namespace tables;

// On the first showing Mutex_Single tries to create "Mutex1"; if that name exists already, onExist
// runs through Hub_Close to the window's doClose, so the second copy ends. Hub_Shown is an element
// of pages(), so these rows need that share in the same join.
const Schema& mainBlock() {
    static const Schema share{
        .elements =
            {
                {std::string(kMainForm), "MainForm",
                 at(330, 176, 364, 416) + colour(kButtonFaceColour) +
                     caption("Pendrel ver " PENDREL_VERSION) + text("Icon", "ICON0") +
                     number("BorderStyle", kNoCaption)},
                {"Mutex_Single", "Mutex", text("Name", "Mutex1")},
                {"Hub_Close", "Hub", number("InCount", 2) + number("OutCount", 1)},
            },
        .events =
            {
                {std::string(kMainForm), "onFirstShow", "Mutex_Single", "doCreate"},
                {std::string(kMainForm), "onShow", "Hub_Shown", "doEvent1"},
                {"Mutex_Single", "onExist", "Hub_Close", "doEvent2"},
                {"Hub_Close", "onEvent1", std::string(kMainForm), "doClose"},
            },
        .data = {},
        .host = std::string(kMainForm),
    };
    // Built once, on the first call; allShares() hands out its address, which therefore has to
    // outlast the call.
    return share;
}

} // namespace pendrel
