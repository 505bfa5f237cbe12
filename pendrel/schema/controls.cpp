// The right-hand column of the main window: the inputs of the calculation, the two buttons, the
// exact-search check box and the caption, unit and result labels. The controls compute nothing;
// the calculation networks read and write them.
#include "row_settings.h"
#include "shares.h"

namespace pendrel {

using namespace tables;

namespace {

constexpr std::string_view kSans = "MS Sans Serif";
constexpr std::int32_t kGrey = rgb(128, 128, 128);

// A label on the button face: its caption at start, MS Sans Serif unless `look` says otherwise.
ElementRow label(std::string role, Settings place, Settings look, std::string_view text,
                 LabelSize size) {
    return {std::move(role), "Label",
            place + colour(kButtonFaceColour) + look + caption(text) + labelSize(size)};
}

// A result: a label of fixed size that the network writes, which no caption beside it covers.
ElementRow result(std::string role, Settings place, Settings look, std::string_view text) {
    return label(std::move(role), std::move(place), std::move(look) + number("Result", 1), text,
                 LabelSize::Fixed);
}

// The exact-search check box in its framed panel; Var1 answers with the box's State.
const Schema& ChildPanel_ExactContent() {
    static const Schema content{
        .elements =
            {
                {"Panel_Exact", "Panel",
                 at(242, 178, 115, 24) + colour(kButtonFaceColour) + number("Bevel", kBevelFrame)},
                {"CheckBox_Exact", "CheckBox",
                 at(1, 0, 107, 20) + colour(kButtonFaceColour) + font("Arial", 8, 0, kGrey) +
                     caption("Точний результат (slow)") + tabOrder(6)},
                {"EditMulti", "EditMulti", {}},
            },
        .events = {},
        .data = {{"EditMulti", "Var1", "CheckBox_Exact", "State"}},
        .host = "Panel_Exact",
    };
    return content;
}

} // namespace

// The mixed captions are written with escapes so that every letter's script is plain: Latin
// I, R, P, A and B, Cyrillic н (\u043d), м (\u043c), Ом, Вт.
const Schema& controls() {
    static const Schema share = [] {
        using enum LabelSize;
        const Settings sans9 = font(kSans, 9);
        const Settings sans10 = font(kSans, 10);
        const Settings sans10u = font(kSans, 10, kUnderline);
        const Settings input = colour(kWindowColour) + sans9;
        const Settings flat = colour(kButtonFaceColour) + sans9 + number("FrameColor", kGrey);
        return Schema{
            .elements =
                {
                    // Inputs.
                    {"Edit_Uout", "Edit",
                     at(280, 60, 50, 21) + input + tabOrder(1) + text("Text", "1.25") +
                         hint("Напруга на навантаженні")},
                    {"ComboBox_R1", "ComboBox",
                     at(275, 90, 55, 21) + input + tabOrder(2) + text("Strings", "Str1") +
                         hint("Резистор R1 по схемі")},
                    {"Edit_Iload", "Edit",
                     at(275, 275, 50, 21) + input + tabOrder(3) + text("Text", "1.5") +
                         hint("Струм в навантаженні")},
                    // Buttons.
                    {"BitBtn_Calc", "BitBtn",
                     at(265, 235, 70, 20) + flat + tabOrder(4) + caption("Calculate") +
                         hint("Розрахунок")},
                    {"BitBtn_About", "BitBtn",
                     at(265, 380, 70, 20) + flat + tabOrder(5) + caption("About")},
                    // The exact-search check box.
                    {"ChildPanel_Exact", "ChildPanel", number("VarCount", 1),
                     &ChildPanel_ExactContent()},
                    // Results.
                    result("Label_R2Value", at(275, 115, 50, 15), sans10u, "0"),
                    result("Label_RloadValue", at(275, 135, 50, 15), sans10, "0"),
                    result("Label_IminValue", at(280, 155, 31, 15), sans10, "Label"),
                    result("Label_R3Value", at(280, 300, 39, 15), sans10, "0"),
                    result("Label_P3Value", at(290, 325, 39, 15), sans10, "0"),
                    result("Label_RatingValue", at(300, 345, 28, 15), sans9, ""),
                    // Captions and units.
                    label("Label_UoutCaption", at(250, 65, 24, 15), sans10, "Uout", OfCaption),
                    label("Label_UoutUnit", at(330, 65, 20, 15), sans10, "B", OfCaption),
                    label("Label_R1Caption", at(250, 95, 25, 15), sans10, "R1", OfCaption),
                    label("Label_R1Unit", at(330, 95, 20, 15), sans10, "\u041e\u043c", OfCaption),
                    label("Label_R2Caption", at(250, 115, 25, 15), sans10u, "R2=", OfCaption),
                    label("Label_R2Unit", at(330, 115, 20, 15), sans10, "\u041e\u043c", OfCaption),
                    label("Label_RloadCaption", at(250, 135, 25, 15), sans10, "R\u043d<",
                          OfCaption),
                    label("Label_RloadUnit", at(330, 135, 20, 15), sans10, "\u041e\u043c",
                          OfCaption),
                    label("Label_IminCaption", at(250, 155, 20, 15), sans10, "(I\u043d>",
                          OfCaption),
                    label("Label_IminUnit", at(330, 155, 20, 15), sans10, "\u043cA)", OfCaption),
                    // A line of underscores: a screen reader says what it is.
                    label("Label_Separator", at(240, 255, 120, 15),
                          font("Times New Roman", 10) + text("AccessibleName", "Роздільник"),
                          std::string(46, '_'), OfCaption),
                    label("Label_IloadCaption", at(250, 280, 20, 15), sans10, "I\u043d", OfCaption),
                    label("Label_IloadUnit", at(330, 280, 15, 15), sans10, "A", OfCaption),
                    label("Label_R3Caption", at(250, 300, 25, 15), sans10, "R3=", OfCaption),
                    label("Label_R3Unit", at(325, 300, 25, 15), sans10, "\u041e\u043c", OfCaption),
                    label("Label_P3Caption", at(245, 325, 34, 15), sans10, "P(R3)=", OfCaption),
                    label("Label_P3Unit", at(330, 325, 20, 15), sans10, "\u0412\u0442", OfCaption),
                    label("Label_RatingCaption", at(245, 345, 55, 15), sans9, "(R3power=", Fixed),
                    label("Label_RatingUnit", at(330, 345, 20, 15), sans9, "\u0412\u0442)", Fixed),
                },
            .events = {},
            .data = {},
            .host = {},
        };
    }();
    return share;
}

} // namespace pendrel
