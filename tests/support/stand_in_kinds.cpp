/*
 * Puts elements without windows, timers or threads of their own in the place of the window and
 * platform kinds. A constructor declares the same surface (points and settings) as the real kind,
 * configure copies the settings it needs into members, and answer serves data outputs from those
 * members, which a test may change between events. Every override of work records the event
 * through StandIn::work before it reacts. addStandIns ties the classes to their surfaces and hands
 * labels and message boxes one shared journal, so that it keeps their order across elements.
 */
#include "stand_in_kinds.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

namespace pendrel::test {

// Keeps a copy of the value, so what later happens to `data` does not alter the record.
void StandIn::work(std::uint16_t in, TData& data) {
    events_.emplace_back(in, data);
}

void StandIn::fireOut(std::string_view name, const TData& data) {
    const auto out = findPoint(PointKind::EventOut, name);
    // A misspelt name stops the test here; received, in contrast, gives an empty list for one.
    if (!out) throw SchemaError(role() + " has no event output " + std::string(name));
    fire(*out, data);
}

std::vector<TData> StandIn::received(std::string_view name) const {
    std::vector<TData> values;
    const auto in = findPoint(PointKind::EventIn, name);
    // `in` is an optional: when the name is unknown it equals no recorded point.
    for (const auto& [point, value] : events_)
        if (point == in) values.push_back(value);
    return values;
}

namespace {

// The first entry of the list resource `name`, as the program's ComboBox selects it at start.
std::string firstEntry(const std::string& name) {
    std::string file;
    // The file name is the resource name in lower case: "LIST_A" is read from list_a.bin. The
    // lambda takes unsigned char because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), std::back_inserter(file),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::ifstream in(std::string(PENDREL_RESOURCE_DIR) + "/" + file + ".bin", std::ios::binary);
    if (!in) throw SchemaError("no list resource " + name);
    std::string entry;
    // Binary mode leaves the '\r' in place to stop at: "One\r\nTwo" gives "One". Without any '\r'
    // the whole file is the entry.
    std::getline(in, entry, '\r');
    return entry;
}

} // namespace

// The flag must agree with the declared surface, since configure picks the settings type by it.
TextInput::TextInput(bool list) : list_(list) {
    if (list)
        declareSurface<surface::ComboBox>();
    else
        declareSurface<surface::Edit>();
}

void TextInput::configure(const BuildContext&) {
    text = list_ ? firstEntry(settingsAs<surface::ComboBox::Settings>().strings)
                 : settingsAs<surface::Edit::Settings>().text;
}

// Reads `text` at each request, so an assignment by the test counts from the next one; other
// outputs leave `data` as it came.
void TextInput::answer(std::uint16_t out, TData& data) {
    if (out == textOut_) data = TData::fromText(text);
}

RecordingLabel::RecordingLabel(Journal& journal) : journal_(journal) {
    declareSurface<surface::Label>();
}

void RecordingLabel::configure(const BuildContext&) {
    caption = settingsAs<surface::Label::Settings>().caption;
}

void RecordingLabel::work(std::uint16_t in, TData& data) {
    StandIn::work(in, data);
    // Null data shows a fixed text instead of a converted value. The caption set by configure
    // enters neither `captions` nor the journal.
    caption = data.isNull() ? "Unknow data format" : data.toText();
    captions.push_back(caption);
    journal_.push_back(role() + "=" + caption);
}

void RecordingLabel::answer(std::uint16_t out, TData& data) {
    if (out == textOut_) data = TData::fromText(caption);
}

CheckBoxStandIn::CheckBoxStandIn() {
    declareSurface<surface::CheckBox>();
}

void CheckBoxStandIn::configure(const BuildContext&) {
    ticked = settingsAs<surface::CheckBox::Settings>().checked;
}

void CheckBoxStandIn::answer(std::uint16_t out, TData& data) {
    if (out == stateOut_) data = TData::fromInt(ticked ? 1 : 0);
}

HandTimer::HandTimer() {
    declareSurface<surface::Timer>();
}

void HandTimer::configure(const BuildContext&) {
    const auto s = settingsAs<surface::Timer::Settings>();
    enabled = s.enable;
    autoStop_ = s.autoStop;
}

void HandTimer::work(std::uint16_t in, TData& data) {
    StandIn::work(in, data);
    // Only the integer 0 disables; data of any other kind enables. The tick count restarts when a
    // stopped timer is enabled, not when a running one is, and disabling a stopped timer fires
    // nothing.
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
    // With autoStop_ 3, ticks 1 and 2 fire onTimer alone, and tick 3 fires onTimer, then onStop.
    // At 0 or below the timer runs on and nothing is counted.
    const bool last = autoStop_ > 0 && ++ticks_ >= autoStop_;
    // Set before the outputs fire: a handler of the last onTimer that enables the timer again is
    // not overruled afterwards.
    enabled = !last;
    fireOut("onTimer");
    if (last) fireOut("onStop");
    return true;
}

SyncThread::SyncThread() {
    declareSurface<surface::Thread>();
}

void SyncThread::work(std::uint16_t in, TData& data) {
    StandIn::work(in, data);
    if (in != doStart_) return;
    // Counted before the outputs fire, so a handler already sees this start included.
    ++starts;
    fireOut("onExecute");
    fireOut("onSync");
}

CountingMessage::CountingMessage(Journal& journal) : journal_(journal) {
    declareSurface<surface::Message>();
}

void CountingMessage::configure(const BuildContext&) {
    settings_ = settingsAs<surface::Message::Settings>();
}

void CountingMessage::work(std::uint16_t in, TData& data) {
    using D = surface::Message;
    StandIn::work(in, data);
    ++boxes;
    // Written before onMessage fires, so what the answer sets off comes later in the journal.
    journal_.push_back("box " + readText(D::points.dataIn["Caption"], data) + ": " +
                       readText(D::points.dataIn["Text"], data) + " buttons " +
                       std::to_string(settings_.buttons) + " icon " +
                       std::to_string(settings_.icon));
    fireOut("onMessage", TData::fromInt(1));
}

HeldKeyboard::HeldKeyboard() {
    declareSurface<surface::Keyboard>();
}

void HeldKeyboard::configure(const BuildContext&) {
    key_ = settingsAs<surface::Keyboard::Settings>().key;
}

void HeldKeyboard::work(std::uint16_t in, TData& data) {
    StandIn::work(in, data);
    // Any input event is answered: with key_ 65 the value is 1 while `down` is 65, and 0 once it
    // is -1 again.
    fireOut("onKey", TData::fromInt(key_ == down ? 1 : 0));
}

namespace {

// A stand-in with only the points and settings of D: it records what reaches it and answers
// nothing.
template <class D> class Plain : public StandIn {
  public:
    using Surface = D;
    Plain() { declareSurface<D>(); }
};

} // namespace

void addStandIns(KindRegistry& kinds, Journal& journal) {
    // Labels and message boxes keep a reference to the journal, so it must outlive them.
    kinds.add<RecordingLabel, surface::Label>(std::ref(journal));
    kinds.add<CountingMessage, surface::Message>(std::ref(journal));
    // The flag has to match the surface beside it: false for Edit, true for ComboBox.
    kinds.add<TextInput, surface::Edit>(false);
    kinds.add<TextInput, surface::ComboBox>(true);
    kinds.add<CheckBoxStandIn, surface::CheckBox>();
    kinds.add<HandTimer, surface::Timer>();
    kinds.add<SyncThread, surface::Thread>();
    kinds.add<HeldKeyboard, surface::Keyboard>();
    kinds.add<Plain<surface::MainForm>>();
    kinds.add<Plain<surface::BitBtn>>();
    kinds.add<Plain<surface::Button>>();
    kinds.add<Plain<surface::Panel>>();
    kinds.add<Plain<surface::GroupBox>>();
    kinds.add<Plain<surface::Image>>();
    kinds.add<Plain<surface::Mutex>>();
    kinds.add<Plain<surface::MoveWindow>>();
    kinds.add<Plain<surface::SizeWindow>>();
    kinds.add<Plain<surface::WinTools>>();
}

} // namespace pendrel::test
