#include "stand_in_kinds.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>

namespace pendrel::test {

void StandIn::work(std::uint16_t in, TData& data) {
    events_.emplace_back(in, data);
}

void StandIn::fireOut(std::string_view name, const TData& data) {
    const auto out = findPoint(PointKind::EventOut, name);
    if (!out) throw SchemaError(role() + " has no event output " + std::string(name));
    fire(*out, data);
}

std::vector<TData> StandIn::received(std::string_view name) const {
    std::vector<TData> values;
    const auto in = findPoint(PointKind::EventIn, name);
    for (const auto& [point, value] : events_)
        if (point == in) values.push_back(value);
    return values;
}

void StandIn::declare(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        declareSetting(std::string(name));
}

StandInWindow::StandInWindow() {
    addPoint(PointKind::DataOut, "Handle");
    declare({"Left", "Top", "Width", "Height", "TabOrder", "Color", "Hint", "FontName", "FontSize",
             "FontStyle", "FontColor"});
}

namespace {

// The first entry of the list resource `name`, as the program's ComboBox selects it at start.
std::string firstEntry(const std::string& name) {
    std::string file;
    std::transform(name.begin(), name.end(), std::back_inserter(file),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::ifstream in(std::string(PENDREL_RESOURCE_DIR) + "/" + file + ".bin", std::ios::binary);
    if (!in) throw SchemaError("no list resource " + name);
    std::string entry;
    std::getline(in, entry, '\r');
    return entry;
}

} // namespace

TextInput::TextInput(bool list) : list_(list) {
    textOut_ = addPoint(PointKind::DataOut, "Text");
    declare({list ? "Strings" : "Text"});
}

void TextInput::configure(const BuildContext&) {
    text = list_ ? firstEntry(setting("Strings").toText()) : setting("Text").toText();
}

void TextInput::answer(std::uint16_t out, TData& data) {
    if (out == textOut_) data = TData::fromText(text);
}

RecordingLabel::RecordingLabel(Journal& journal) : journal_(journal) {
    addPoint(PointKind::EventIn, "doText");
    textOut_ = addPoint(PointKind::DataOut, "Text");
    declare({"Caption", "AutoSize"});
}

void RecordingLabel::configure(const BuildContext&) {
    caption = setting("Caption").toText();
}

void RecordingLabel::work(std::uint16_t in, TData& data) {
    StandIn::work(in, data);
    caption = data.isNull() ? "Unknow data format" : data.toText();
    captions.push_back(caption);
    journal_.push_back(role() + "=" + caption);
}

void RecordingLabel::answer(std::uint16_t out, TData& data) {
    if (out == textOut_) data = TData::fromText(caption);
}

CheckBoxStandIn::CheckBoxStandIn() {
    stateOut_ = addPoint(PointKind::DataOut, "State");
    declare({"Caption", "Checked"});
}

void CheckBoxStandIn::configure(const BuildContext&) {
    ticked = setting("Checked").toInt() != 0;
}

void CheckBoxStandIn::answer(std::uint16_t out, TData& data) {
    if (out == stateOut_) data = TData::fromInt(ticked ? 1 : 0);
}

HandTimer::HandTimer() {
    addPoint(PointKind::EventIn, "doTimer");
    addPoint(PointKind::EventOut, "onTimer");
    addPoint(PointKind::EventOut, "onStop");
    declare({"Interval", "Enable", "AutoStop"});
}

void HandTimer::configure(const BuildContext&) {
    enabled = setting("Enable").toInt() != 0;
    autoStop_ = setting("AutoStop").toInt();
}

void HandTimer::work(std::uint16_t in, TData& data) {
    StandIn::work(in, data);
    if (!(data.kind == Kind::Int && data.i == 0)) {
        if (!enabled) ticks_ = 0;
        enabled = true;
    } else if (enabled) {
        enabled = false;
        fireOut("onStop");
    }
}

bool HandTimer::tick() {
    if (!enabled) return false;
    const bool last = autoStop_ > 0 && ++ticks_ >= autoStop_;
    enabled = !last;
    fireOut("onTimer");
    if (last) fireOut("onStop");
    return true;
}

SyncThread::SyncThread() {
    doStart_ = addPoint(PointKind::EventIn, "doStart");
    addPoint(PointKind::EventIn, "doStop");
    addPoint(PointKind::EventOut, "onExecute");
    addPoint(PointKind::EventOut, "onSync");
    declare({"Delay", "RunOnce", "Restart"});
}

void SyncThread::work(std::uint16_t in, TData& data) {
    StandIn::work(in, data);
    if (in != doStart_) return;
    ++starts;
    fireOut("onExecute");
    fireOut("onSync");
}

CountingMessage::CountingMessage(Journal& journal) : journal_(journal) {
    addPoint(PointKind::EventIn, "doMessage");
    addPoint(PointKind::EventOut, "onMessage");
    addPoint(PointKind::DataIn, "Text");
    addPoint(PointKind::DataIn, "Caption");
    declare({"Buttons", "Icon"});
}

void CountingMessage::work(std::uint16_t in, TData& data) {
    StandIn::work(in, data);
    ++boxes;
    const auto text = *findPoint(PointKind::DataIn, "Text");
    const auto caption = *findPoint(PointKind::DataIn, "Caption");
    journal_.push_back("box " + readText(caption, data) + ": " + readText(text, data) +
                       " buttons " + setting("Buttons").toText() + " icon " +
                       setting("Icon").toText());
    fireOut("onMessage", TData::fromInt(1));
}

HeldKeyboard::HeldKeyboard() {
    addPoint(PointKind::EventIn, "doKey");
    addPoint(PointKind::EventOut, "onKey");
    declare({"Key"});
}

void HeldKeyboard::work(std::uint16_t in, TData& data) {
    StandIn::work(in, data);
    fireOut("onKey", TData::fromInt(setting("Key").toInt() == down ? 1 : 0));
}

namespace {

// A stand-in with only points and settings: it records what reaches it and answers nothing.
template <class Base = StandIn> class Plain : public Base {
  public:
    struct Points {
        std::initializer_list<std::string_view> eventIn, eventOut, dataIn, dataOut, settings;
    };
    explicit Plain(const Points& p) {
        for (auto name : p.eventIn)
            this->addPoint(PointKind::EventIn, std::string(name));
        for (auto name : p.eventOut)
            this->addPoint(PointKind::EventOut, std::string(name));
        for (auto name : p.dataIn)
            this->addPoint(PointKind::DataIn, std::string(name));
        for (auto name : p.dataOut)
            this->addPoint(PointKind::DataOut, std::string(name));
        this->declare(p.settings);
    }
};

template <class T, class... Args> void add(KindRegistry& kinds, const char* kind, Args... args) {
    kinds.add(kind, [=] { return std::make_unique<T>(args...); });
}

using PlainWindow = Plain<StandInWindow>;
using Points = PlainWindow::Points;

} // namespace

void addStandIns(KindRegistry& kinds, Journal& journal) {
    Journal* j = &journal;
    kinds.add("Label", [j] { return std::make_unique<RecordingLabel>(*j); });
    kinds.add("Message", [j] { return std::make_unique<CountingMessage>(*j); });
    add<TextInput>(kinds, "Edit", false);
    add<TextInput>(kinds, "ComboBox", true);
    add<CheckBoxStandIn>(kinds, "CheckBox");
    add<HandTimer>(kinds, "Timer");
    add<SyncThread>(kinds, "Thread");
    add<HeldKeyboard>(kinds, "Keyboard");
    kinds.add("MainForm", [] {
        return std::make_unique<PlainWindow>(Points{{"doClose", "doMinimize"},
                                                    {"onFirstShow", "onShow"},
                                                    {},
                                                    {},
                                                    {"Caption", "Icon", "BorderStyle"}});
    });
    kinds.add("BitBtn", [] {
        return std::make_unique<PlainWindow>(
            Points{{"doCaption"}, {"onClick"}, {}, {}, {"Caption", "FrameColor"}});
    });
    kinds.add("Button", [] {
        return std::make_unique<PlainWindow>(Points{{}, {"onClick"}, {}, {}, {"Caption"}});
    });
    kinds.add("Panel", [] {
        return std::make_unique<PlainWindow>(
            Points{{}, {"onClick"}, {}, {}, {"Caption", "Bevel", "Align"}});
    });
    kinds.add("GroupBox", [] {
        return std::make_unique<PlainWindow>(Points{{"doVisible"}, {}, {}, {}, {"Caption"}});
    });
    kinds.add("Image", [] {
        return std::make_unique<PlainWindow>(Points{{"doLoad"}, {}, {}, {}, {"Picture"}});
    });
    kinds.add("Mutex", [] {
        return std::make_unique<Plain<>>(
            Plain<>::Points{{"doCreate"}, {"onCreate", "onExist", "onError"}, {"Name"}, {}, {}});
    });
    kinds.add("MoveWindow", [] {
        return std::make_unique<Plain<>>(Plain<>::Points{{"doMove"}, {}, {"Handle"}, {}, {}});
    });
    kinds.add("SizeWindow", [] {
        return std::make_unique<Plain<>>(
            Plain<>::Points{{"doSize"}, {}, {"Handle", "NewHeight"}, {"CurHeight"}, {}});
    });
    kinds.add("WinTools", [] {
        return std::make_unique<Plain<>>(Plain<>::Points{{"doTopMost"}, {}, {"Handle"}, {}, {}});
    });
}

} // namespace pendrel::test
