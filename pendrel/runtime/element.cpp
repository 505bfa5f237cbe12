/*
 * Keeps an element's points, links and settings, and moves values through them. Names matter while
 * the network is built: each point gets a number, its position among the points of its kind, and
 * the link and preset lists grow in step with those positions. Firing and reading then index by
 * number alone, without a range check. Numbered points have to be made before links are set,
 * because remaking them discards the links of that kind.
 */
#include "element.h"

namespace pendrel {

namespace {

// Decides whether a setting gives way to the value an event carries. Text counts as unset only
// when empty, so the text "0" still holds its place.
bool isZeroOrEmpty(const TData& v) {
    switch (v.kind) {
    case Kind::Null:
        return true;
    case Kind::Int:
        return v.i == 0;
    case Kind::Real:
        return v.r == 0.0;
    case Kind::Text:
        return v.s.empty();
    }
    return false;
}

} // namespace

void Element::setIdentity(std::string role, std::string kind, Element* parent) {
    role_ = std::move(role);
    kind_ = std::move(kind);
    parent_ = parent;
}

// The number is valid only together with its kind: event input 0 and data input 0 are different
// points.
std::optional<std::uint16_t> Element::findPoint(PointKind kind, std::string_view name) const {
    const auto& names = points_[index(kind)];
    for (std::size_t n = 0; n < names.size(); ++n)
        if (names[n] == name) return static_cast<std::uint16_t>(n);
    return std::nullopt;
}

const std::string& Element::pointName(PointKind kind, std::uint16_t n) const {
    return points_[index(kind)].at(n);
}

std::uint16_t Element::addPoint(PointKind kind, std::string name) {
    auto& names = points_[index(kind)];
    // The highest number handed out is 0xFFFE, so both a number and the count of points fit in 16
    // bits.
    if (names.size() >= 0xFFFF) throw SchemaError("too many points on " + role_);
    if (kind == PointKind::EventOut) eventLinks_.emplace_back();
    if (kind == PointKind::DataIn) {
        dataLinks_.emplace_back();
        // An existing setting keeps its value, so data inputs can be remade after the tables have
        // been applied without losing what they set.
        if (!hasSetting(name)) declareSetting(name);
        presets_.push_back(&settings_.find(name)->second);
    }
    // Moved last, because the setting lookup above still needs the name.
    names.push_back(std::move(name));
    return static_cast<std::uint16_t>(names.size() - 1);
}

void Element::addPoints(const Points& points) {
    const auto add = [this](PointKind kind, const PointNames& names) {
        for (std::string_view name : names)
            addPoint(kind, std::string(name));
    };
    add(PointKind::EventIn, points.eventIn);
    add(PointKind::EventOut, points.eventOut);
    add(PointKind::DataIn, points.dataIn);
    add(PointKind::DataOut, points.dataOut);
}

void SettingDeclarer::operator()(std::string_view name, std::int32_t& field) {
    element.declareSetting(std::string(name), TData::fromInt(field));
}
// Stored as Int 1 or 0; on reading back, any nonzero number is true.
void SettingDeclarer::operator()(std::string_view name, bool& field) {
    element.declareSetting(std::string(name), TData::fromInt(field ? 1 : 0));
}
void SettingDeclarer::operator()(std::string_view name, std::string& field) {
    element.declareSetting(std::string(name), TData::fromText(field));
}
void SettingDeclarer::operator()(std::string_view name, TData& field) {
    element.declareSetting(std::string(name), field);
}
void SettingDeclarer::operator()(std::string_view name, PointCount& field) {
    element.declareSetting(std::string(name), TData::fromInt(field.n));
}

void SettingReader::operator()(std::string_view name, std::int32_t& field) {
    field = element.setting(name).toInt();
}
void SettingReader::operator()(std::string_view name, bool& field) {
    field = element.setting(name).toInt() != 0;
}
void SettingReader::operator()(std::string_view name, std::string& field) {
    field = element.setting(name).toText();
}
void SettingReader::operator()(std::string_view name, TData& field) {
    field = element.setting(name);
}
// The limit comes from the field's own default, not from the tables. With a max of 8, the values 0
// to 8 pass, while -1 and 9 throw an error naming the element and the setting.
void SettingReader::operator()(std::string_view name, PointCount& field) {
    const TData& value = element.setting(name);
    field.n = value.toInt();
    if (field.n < 0 || field.n > field.max)
        throw SchemaError(element.kind() + " " + element.role() + " " + std::string(name) +
                          " out of range: " + value.toText());
}

// Prefix "in" with n = 3 gives in1, in2 and in3, numbered 0 to 2. The parallel lists are cleared
// with the names, or a new point would inherit the link or preset of an old one. The settings
// themselves stay.
void Element::setNumberedPoints(PointKind kind, std::string_view prefix, std::size_t n) {
    points_[index(kind)].clear();
    if (kind == PointKind::EventOut) eventLinks_.clear();
    if (kind == PointKind::DataIn) {
        dataLinks_.clear();
        presets_.clear();
    }
    for (std::size_t k = 1; k <= n; ++k)
        addPoint(kind, std::string(prefix) + std::to_string(k));
}

// Declaring a name again assigns into the existing map node, so pointers held in presets_ stay
// valid and see the new value.
void Element::declareSetting(std::string name, TData initial) {
    settings_.insert_or_assign(std::move(name), std::move(initial));
}

bool Element::hasSetting(std::string_view name) const {
    return settings_.contains(name);
}

const TData& Element::setting(std::string_view name) const {
    const auto it = settings_.find(name);
    if (it == settings_.end())
        throw SchemaError(kind_ + " " + role_ + " has no setting " + std::string(name));
    return it->second;
}

void Element::applySetting(std::string_view name, const TData& value) {
    const auto it = settings_.find(name);
    if (it == settings_.end())
        throw SchemaError(kind_ + " " + role_ + " has no setting " + std::string(name));
    // Assigned in place, so the data input that points to this setting reads the new value.
    it->second = value;
}

void Element::setContent(const Schema&) {
    throw SchemaError(kind_ + " " + role_ + " is not a container");
}

void Element::setEventLink(std::uint16_t out, TLink link) {
    eventLinks_.at(out) = link;
}
void Element::setDataLink(std::uint16_t in, TLink link) {
    dataLinks_.at(in) = link;
}

// A static function has a plain address that a link can store; the virtual call here then reaches
// the kind's own handler.
void Element::workEntry(Element& target, std::uint16_t point, TData& data) {
    target.work(point, data);
}

void Element::answerEntry(Element& target, std::uint16_t point, TData& data) {
    target.answer(point, data);
}

void Element::fire(std::uint16_t out, const TData& data) const {
    // The receiver may use up the value it is given, so it works on a copy and the caller's stays
    // intact.
    TData copy = data;
    eventLinks_[out].call(copy);
}

// Applies the reading rule for all typed reads. Example, unlinked, with an event carrying 5: if
// the setting is 10, readInt returns 10 and leaves d alone, while readValue returns 5 and empties
// d. If the setting is 0, both take the 5. As a taken value is gone for the next input, the order
// in which a handler reads its inputs matters.
TData Element::readRaw(std::uint16_t in, TData& d, bool whole) const {
    const TData& preset = *presets_[in];
    // One value returned from every branch: it is built in place of the result, never moved.
    TData value;
    // A link takes precedence even when it gives no answer, and d stays available to later inputs.
    // Without `whole` the target starts from null, so silence can be told from an answer.
    if (const TLink& link = dataLinks_[in]; link.isSet()) {
        if (whole) value = preset;
        link.call(value);
    } else if (!d.isNull() && (whole || isZeroOrEmpty(preset))) {
        value = std::move(d);
        // Moving from d need not change its kind, so it is set to null explicitly; otherwise the
        // next input could take a spent value.
        d = TData::null();
    } else {
        value = preset;
    }
    return value;
}

TData Element::readValue(std::uint16_t in, TData& d) const {
    return readRaw(in, d, true);
}

std::int32_t Element::readInt(std::uint16_t in, TData& d) const {
    return readRaw(in, d, false).toInt();
}

double Element::readReal(std::uint16_t in, TData& d) const {
    return readRaw(in, d, false).toReal();
}

std::string Element::readText(std::uint16_t in, TData& d) const {
    const TData value = readRaw(in, d, false);
    // Null here means an unanswered link or a null setting. Text falls back to the setting, so
    // "abc" survives a silent link, where the numeric reads convert the null itself.
    if (value.isNull()) return presets_[in]->toText();
    return value.toText();
}

// With a null d the event branch cannot be chosen, so these overloads yield the link's answer or
// the setting.
TData Element::readValue(std::uint16_t in) const {
    TData none;
    return readValue(in, none);
}

std::int32_t Element::readInt(std::uint16_t in) const {
    TData none;
    return readInt(in, none);
}

double Element::readReal(std::uint16_t in) const {
    TData none;
    return readReal(in, none);
}

std::string Element::readText(std::uint16_t in) const {
    TData none;
    return readText(in, none);
}

} // namespace pendrel
