/*
 * Checks how an element's input picks its value, how links deliver events and which setting names
 * are accepted. The reading cases run from one table: each builds a fresh reader and source, reads
 * the input once in one of four ways, then checks the result, what became of the incoming value D
 * and how often the source was asked. The later tests pass one value through two readers, send one
 * value twice over a link, and try undeclared names.
 */
#include "pendrel_test_support.h"

#include <gtest/gtest.h>

#include <optional>

using namespace pendrel;
using pendrel::test::Probe;

namespace {

// Picks the read method of a case: the first three convert to that kind, Value returns the value
// in the kind it has.
enum class As { Int, Real, Text, Value };

TEST(ReadingRule, LinkThenIncomingValueThenSetting) {
    const TData null = TData::null();
    const auto i = TData::fromInt;
    const auto r = TData::fromReal;
    const auto t = TData::fromText;
    const struct {
        const char* name;
        bool linked;
        std::optional<TData> answer; // nullopt: the target fills nothing
        TData setting, d;
        As as;
        TData expected;
        // True when the read must take D and leave null behind.
        bool usedUp;
    } cases[] = {
        {"link wins over D and setting", true, i(5), i(7), i(9), As::Int, i(5), false},
        {"null answer reads as 0", true, null, i(7), i(9), As::Int, i(0), false},
        {"null answer reads as 0 (real)", true, null, r(7), null, As::Real, r(0), false},
        {"null answer as text is the setting", true, null, t("abc"), null, As::Text, t("abc"),
         false},
        {"no answer leaves the setting for a whole reader", true, std::nullopt, i(7), null,
         As::Value, i(7), false},
        {"no answer reads as 0", true, std::nullopt, i(7), null, As::Int, i(0), false},
        {"answer is converted", true, t("12 V"), null, null, As::Real, r(12), false},
        {"D taken when the setting is 0", false, {}, i(0), i(9), As::Int, i(9), true},
        {"D taken when the setting is 0.0", false, {}, r(0), t("2,5"), As::Real, r(25), true},
        {"D taken when the setting is empty", false, {}, t(""), i(9), As::Text, t("9"), true},
        {"D taken when there is no setting", false, {}, null, r(1.5), As::Value, r(1.5), true},
        {"setting not 0 keeps D", false, {}, i(4), i(9), As::Int, i(4), false},
        {"whole reader takes D whatever the setting", false, {}, i(4), i(9), As::Value, i(9), true},
        {"no D: the setting", false, {}, r(2.5), null, As::Int, i(2), false},
        {"nothing at all", false, {}, null, null, As::Text, t(""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Probe reader, source;
        reader.applySetting("In", c.setting);
        if (c.linked) reader.setDataLink(reader.In, source.dataOutput(source.Out));
        source.answers = c.answer.has_value();
        source.value = c.answer.value_or(TData::null());
        // A copy, since a read may empty it; c.d still tells below whether there was a D at all.
        TData d = c.d;
        TData got;
        switch (c.as) {
        case As::Int:
            got = TData::fromInt(reader.readInt(reader.In, d));
            break;
        case As::Real:
            got = TData::fromReal(reader.readReal(reader.In, d));
            break;
        case As::Text:
            got = TData::fromText(reader.readText(reader.In, d));
            break;
        case As::Value:
            got = reader.readValue(reader.In, d);
            break;
        }
        EXPECT_EQ(got, c.expected) << got.toText();
        // D ends null when the read took it or when the case had none to begin with; otherwise it
        // must survive the read.
        EXPECT_EQ(d.isNull(), c.usedUp || c.d.isNull());
        // A link is asked exactly once per read, even when it fills nothing.
        EXPECT_EQ(source.reads, c.linked ? 1 : 0);
    }
}

TEST(ReadingRule, UsedUpValueIsGoneForLaterInputs) {
    // Two unlinked inputs with setting 0 in one event: the first takes D, the second reads 0.
    Probe a, b;
    TData d = TData::fromInt(9);
    EXPECT_EQ(a.readInt(a.In, d), 9);
    EXPECT_EQ(b.readInt(b.In, d), 0);
}

TEST(Firing, EachLinkGetsItsOwnCopyAndUnsetLinksDoNothing) {
    Probe source, target;
    // Each delivery overwrites its value, so a copy shared between the two sends would make the
    // second arrive as "changed" instead of 7.
    target.action = [](TData& d) { d = TData::fromText("changed"); };
    source.send(TData::fromInt(1)); // not linked yet: nothing happens
    source.setEventLink(source.onOut, target.eventInput(target.doEvent));
    const TData value = TData::fromInt(7);
    source.send(value);
    source.send(value);
    ASSERT_EQ(target.count(), 2u);
    EXPECT_EQ(target.values()[1], TData::fromInt(7));
    EXPECT_EQ(value, TData::fromInt(7));
    TData untouched = TData::fromInt(3);
    // A default-made link has no target; calling it must leave the value as it was.
    TLink{}.call(untouched);
    EXPECT_EQ(untouched, TData::fromInt(3));
}

TEST(Settings, OnlyDeclaredNamesAreAccepted) {
    Probe p;
    EXPECT_TRUE(p.hasSetting("In")); // a data input brings its setting
    // An undeclared name throws on writing and on reading alike, so a misspelt setting cannot pass
    // unnoticed.
    EXPECT_THROW(p.applySetting("Typo", TData::fromInt(1)), SchemaError);
    EXPECT_THROW(p.setting("Typo"), SchemaError);
}

} // namespace
