// The left-hand pages: the Design page with the schematic, the About page with the legend of
// the right-hand column over it, and the switch that turns them over.
#include "kinds.h"
#include "row_settings.h"
#include "shares.h"

namespace pendrel {

using namespace tables;

namespace {

// Both pages' group boxes cover the same rectangle of the main window.
Settings pageBox() {
    return at(5, 36, 235, 370) + colour(kButtonFaceColour);
}

struct LegendLine {
    int left, top, width;
    enum Style { Plain, Symbol, Author, Credits, Rule } style;
    LabelSize size;
    std::string_view text;
};

using enum LabelSize;

// The legend, in rows of Top, then Left. A symbol is underlined; its explanation follows after
// the dash and goes on in the lines below. The "н" of Rн and Iн is Cyrillic (\u043d).
constexpr LegendLine kLegend[] = {
    {10, 20, 220, LegendLine::Author, OfCaption, "Pendrel (c) 2026 Pendrel team"},
    {10, 35, 150, LegendLine::Credits, OfCaption, "Thanks to the Zvenko tool."},
    {10, 60, 25, LegendLine::Symbol, OfCaption, "Uout"},
    {35, 60, 150, LegendLine::Plain, OfCaption, " - напруга на навантаженні."},
    {10, 80, 15, LegendLine::Symbol, OfCaption, "R1"},
    {25, 80, 150, LegendLine::Plain, OfCaption, " - вибір опору резистора R1."},
    {10, 100, 15, LegendLine::Symbol, OfCaption, "R2"},
    {25, 100, 205, LegendLine::Plain, OfCaption, " - розраховане значення резистора R2."},
    {10, 120, 15, LegendLine::Symbol, OfCaption, "R\u043d"},
    {25, 120, 180, LegendLine::Plain, OfCaption, " - максимальне значення опору "},
    {10, 135, 215, LegendLine::Plain, OfCaption, "навантаження при якому стабілізатор ще ."},
    {10, 150, 200, LegendLine::Plain, OfCaption, "працює в лінійному режимі."},
    {10, 170, 15, LegendLine::Symbol, OfCaption, "I\u043d"},
    {25, 170, 200, LegendLine::Plain, OfCaption, " - мінімальне значення струму через "},
    {10, 185, 215, LegendLine::Plain, OfCaption, "навантаження при якому стабілізатор ще "},
    {10, 200, 200, LegendLine::Plain, OfCaption, "працює в лінійному режимі."},
    {10, 220, 215, LegendLine::Rule, Fixed,
     "_______________________________________________________________________________________"},
    {10, 240, 10, LegendLine::Symbol, OfCaption, "I\u043d"},
    {20, 240, 150, LegendLine::Plain, OfCaption, " - струм в навантаженні."},
    {10, 260, 15, LegendLine::Symbol, OfCaption, "R3"},
    {25, 260, 200, LegendLine::Plain, OfCaption, "- розрахований опір резистора R3."},
    {10, 275, 28, LegendLine::Symbol, OfCaption, "P(R3)"},
    {40, 275, 170, LegendLine::Plain, Fixed, " - потужність яка виділяється на "},
    {10, 290, 100, LegendLine::Plain, Fixed, "резисторі R3."},
    {10, 305, 45, LegendLine::Symbol, OfCaption, "R3power"},
    {55, 305, 176, LegendLine::Plain, Fixed, " - потужність резистора R3 розра-"},
    {10, 320, 220, LegendLine::Plain, Fixed, "хована з вимогами надійності (70%P(R3)) "},
    {10, 335, 220, LegendLine::Plain, Fixed, "і підігнана до найближчого стандартного "},
    {10, 350, 220, LegendLine::Plain, Fixed, "значення."},
};

Settings legendFont(LegendLine::Style style) {
    switch (style) {
    case LegendLine::Author:
        return font("Tahoma", 8, kUnderline, rgb(0, 128, 0));
    case LegendLine::Credits:
        return font("Arial", 7, 0, rgb(0, 0, 255));
    case LegendLine::Symbol:
        return font("Arial", 8, kUnderline);
    case LegendLine::Rule:
        return font("Times New Roman", 9);
    case LegendLine::Plain:
        break;
    }
    return font("Arial", 8);
}

// A rule is a line of underscores: a screen reader says what it is instead.
Settings ruleName(LegendLine::Style style) {
    return style == LegendLine::Rule ? text("AccessibleName", "Роздільник") : Settings{};
}

// GroupBox_About with its legend labels (Label_About1 …); doWork1 shows or hides it.
const Schema& ChildGroupBox_AboutContent() {
    static const Schema content = [] {
        Schema s;
        s.host = "GroupBox_About";
        s.elements.push_back(
            {"GroupBox_About", "GroupBox", pageBox() + font("Arial", 8) + caption("About")});
        int n = 0;
        for (const LegendLine& line : kLegend) {
            std::string role = "Label_About";
            role += std::to_string(++n);
            s.elements.push_back({std::move(role), "Label",
                                  at(line.left, line.top, line.width, 15) +
                                      colour(kButtonFaceColour) + legendFont(line.style) +
                                      caption(line.text) + labelSize(line.size) +
                                      ruleName(line.style)});
        }
        s.elements.push_back({"EditMulti", "EditMulti", {}});
        s.events.push_back({"EditMulti", "doWork1", "GroupBox_About", "doVisible"});
        return s;
    }();
    return content;
}

// GroupBox_Design with the schematic BITMAP0; doWork1 reaches the picture's doLoad.
const Schema& ChildGroupBox_DesignContent() {
    static const Schema content{
        .elements =
            {
                {"GroupBox_Design", "GroupBox",
                 pageBox() + font("Times New Roman", 9) + caption("Design")},
                {"Image_Schematic", "Image",
                 at(5, 15, 224, 349) + colour(rgb(255, 255, 255)) + text("Picture", "BITMAP0") +
                     text("AccessibleName", "Схеми стабілізатора напруги і стабілізатора струму")},
                {"EditMulti", "EditMulti", {}},
            },
        .events = {{"EditMulti", "doWork1", "Image_Schematic", "doLoad"}},
        .data = {},
        .host = "GroupBox_Design",
    };
    return content;
}

} // namespace

// Counter_Page counts down from 1 and wraps, so the first switch (the window's first showing)
// opens the Design page; its value shows the About page (1) or hides it (0), and the caption of
// BitBtn_About names the page that the next click brings up.
const Schema& pages() {
    static const Schema share{
        .elements =
            {
                {"ChildGroupBox_About", "ChildGroupBox", number("WorkCount", 1),
                 &ChildGroupBox_AboutContent()},
                {"ChildGroupBox_Design", "ChildGroupBox", number("WorkCount", 1),
                 &ChildGroupBox_DesignContent()},
                {"Hub_Shown", "Hub", number("InCount", 1) + number("OutCount", 2)},
                {"Hub_Page", "Hub", number("InCount", 2) + number("OutCount", 2)},
                {"Counter_Page", "Counter",
                 number("Min", 0) + number("Max", 1) + number("Step", 1) +
                     number("Direction", Counter::Down)},
                {"If_else_Page", "If_else",
                 number("Type", If_else::Equal) + number("Op2", 1) +
                     number("DataMode", If_else::OfferToOperands)},
                {"DoData_AboutCaption", "DoData", text("Data", "About")},
                {"DoData_DesignCaption", "DoData", text("Data", "Design")},
                {"Hub_PageCaption", "Hub", number("InCount", 2) + number("OutCount", 1)},
            },
        .events =
            {
                {"Hub_Shown", "onEvent1", "ChildGroupBox_Design", "doWork1"},
                {"Hub_Shown", "onEvent2", "Hub_Page", "doEvent1"},
                {"BitBtn_About", "onClick", "Hub_Page", "doEvent2"},
                {"Hub_Page", "onEvent1", "Counter_Page", "doNext"},
                {"Hub_Page", "onEvent2", "If_else_Page", "doCompare"},
                {"Counter_Page", "onNext", "ChildGroupBox_About", "doWork1"},
                {"If_else_Page", "onTrue", "DoData_DesignCaption", "doData"},
                {"If_else_Page", "onFalse", "DoData_AboutCaption", "doData"},
                {"DoData_AboutCaption", "onEventData", "Hub_PageCaption", "doEvent1"},
                {"DoData_DesignCaption", "onEventData", "Hub_PageCaption", "doEvent2"},
                {"Hub_PageCaption", "onEvent1", "BitBtn_About", "doCaption"},
            },
        .data = {{"If_else_Page", "Op1", "Counter_Page", "Count"}},
        .host = {},
    };
    return share;
}

} // namespace pendrel
