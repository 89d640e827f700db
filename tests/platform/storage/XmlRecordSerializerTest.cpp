/*
 * Fixes the XML form of records and how the reader treats input that strays from it. Round trips
 * compare a record, and often its text, before and after; exact strings pin the layout that saved
 * texts depend on. Tables of bad input check that a RecordFormatError names the path to the faulty
 * element. The last tests cover extreme depth, great length and a text that XML cannot carry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/storage/TestRecords.h"
#include "platform/storage/XmlRecordSerializer.h"

namespace rh {
namespace {

using test::DefaultsData;
using test::EveryKindData;
using test::LedgerData;
using test::PointData;

TEST(XmlRecordSerializer, RoundTripsEveryFieldKind) {
    const EveryKindData original = test::FilledEveryKind();
    const std::string xml = XmlRecordSerializer::ToXml(original);
    const EveryKindData back = XmlRecordSerializer::FromXml<EveryKindData>(xml);
    EXPECT_EQ(back, original) << xml;
    EXPECT_TRUE(std::signbit(back.Ratios[1]));  // -0 stays negative
    // Writing the read record again gives the same text: nothing drifts between saves.
    EXPECT_EQ(XmlRecordSerializer::ToXml(back), xml);
}

// The full string pins the declaration, the two-space indent, the field order and the final line
// break. Changing any of these changes the text of every saved record.
TEST(XmlRecordSerializer, WritesTheRecordShape) {
    DefaultsData record;
    record.Version = 2;
    record.SoundVolume = 0.5f;
    record.Language = "";  // an empty text is left out
    record.Slots = {7, -1};
    EXPECT_EQ(XmlRecordSerializer::ToXml(record),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<DefaultsData>\n"
              "  <Version>2</Version>\n"
              "  <SoundVolume>0.5</SoundVolume>\n"
              "  <Slots>\n"
              "    <int>7</int>\n"
              "    <int>-1</int>\n"
              "  </Slots>\n"
              "</DefaultsData>\n");

    // Only a few fields are set; the rest stay at their defaults to show which of those are still
    // written.
    EveryKindData every;
    every.Flags = {true, false};
    every.Points = {{1, 2, "a&b"}};
    every.Names = {""};
    const std::string xml = XmlRecordSerializer::ToXml(every);
    EXPECT_NE(xml.find("<Flags>\n    <boolean>true</boolean>\n    <boolean>false</boolean>\n  </Flags>"),
              std::string::npos)
        << xml;
    EXPECT_NE(
        xml.find("<Points>\n    <PointData>\n      <X>1</X>\n      <Y>2</Y>\n      <Label>a&amp;b</Label>\n"
                 "    </PointData>\n  </Points>"),
        std::string::npos)
        << xml;
    // The nested record leaves out its empty Label but writes its zeros.
    EXPECT_NE(xml.find("<Origin>\n    <X>0</X>\n    <Y>0</Y>\n  </Origin>"), std::string::npos) << xml;
    // An empty text inside a list is written, unlike an empty text field: leaving it out would
    // shorten the list from one item to none.
    EXPECT_NE(xml.find("<Names>\n    <string />\n  </Names>"), std::string::npos) << xml;
    // The closing bracket in the pattern keeps it from matching <Names>.
    EXPECT_EQ(xml.find("<Name>"), std::string::npos) << xml;
    // Enums are written as numbers, and a default of 0 is written too.
    EXPECT_NE(xml.find("<Tint>0</Tint>"), std::string::npos) << xml;
}

TEST(XmlRecordSerializer, DictionariesAreKeyedEntriesInInsertionOrder) {
    // This record has unsorted keys, an empty key and one with markup characters and a line break,
    // so both key escaping and order are tested.
    const LedgerData original = test::FilledLedger();
    const std::string xml = XmlRecordSerializer::ToXml(original);
    const LedgerData back = XmlRecordSerializer::FromXml<LedgerData>(xml);
    EXPECT_EQ(back, original) << xml;
    EXPECT_EQ(XmlRecordSerializer::ToXml(back), xml);

    // Groups is empty and appears as <Groups />, while Redrawn holds nothing and gets no element.
    // That difference lets the reader tell an empty list from no list.
    LedgerData small;
    small.Counts = {{"Wood", 3}, {"Stone", 0}};
    small.Places = {{"a", {1, 2, ""}}};
    small.Limit = 5;
    EXPECT_EQ(XmlRecordSerializer::ToXml(small),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<LedgerData>\n"
              "  <Counts>\n"
              "    <entry key=\"Wood\">3</entry>\n"
              "    <entry key=\"Stone\">0</entry>\n"
              "  </Counts>\n"
              "  <Places>\n"
              "    <entry key=\"a\">\n"
              "      <X>1</X>\n"
              "      <Y>2</Y>\n"
              "    </entry>\n"
              "  </Places>\n"
              "  <Groups />\n"
              "  <Limit>5</Limit>\n"
              "</LedgerData>\n");
    EXPECT_FALSE(XmlRecordSerializer::FromXml<LedgerData>(XmlRecordSerializer::ToXml(small)).Redrawn.has_value());
}

TEST(XmlRecordSerializer, DictionaryFaultsAreRefused) {
    // The writer refuses a repeated key just as the reader does, so it cannot produce a text that
    // would later fail to load.
    LedgerData twice;
    twice.Counts = {{"Wood", 1}, {"Wood", 2}};
    EXPECT_THROW(XmlRecordSerializer::ToXml(twice), RecordFormatError);
    LedgerData nul;
    // The length is given because a string made from the bare literal would end at the NUL. XML
    // has no way to write that character, not even escaped.
    nul.Counts = {{std::string("a\0b", 3), 1}};
    EXPECT_THROW(XmlRecordSerializer::ToXml(nul), RecordFormatError);

    struct Case {
        const char* body;
        const char* message;
    };
    // The path names an entry by its position until its key is known, then by the key: a missing
    // key is reported at Counts/0, a bad value under key a at Counts/a.
    const Case cases[] = {
        {"<Counts><int>3</int></Counts>", "XML /LedgerData/Counts/0: expected an <entry> item, found <int>"},
        {"<Counts><entry>3</entry></Counts>", "XML /LedgerData/Counts/0: the <entry> has no key attribute"},
        {"<Counts><entry key=\"a\">1</entry><entry key=\"a\">2</entry></Counts>",
         "XML /LedgerData/Counts/a: the key 'a' appears twice"},
        {"<Counts><entry key=\"a\">x</entry></Counts>", "XML /LedgerData/Counts/a: 'x' is not an integer"},
    };
    for (const Case& c : cases) {
        const std::string xml = std::string("<LedgerData>") + c.body + "</LedgerData>";
        // EXPECT_THROW would not show the message, hence the try block. ADD_FAILURE records the
        // miss and lets the remaining cases run.
        try {
            XmlRecordSerializer::FromXml<LedgerData>(xml);
            ADD_FAILURE() << "accepted: " << xml;
        } catch (const RecordFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << xml << "\n" << error.what();
        }
    }
}

TEST(XmlRecordSerializer, MissingElementsKeepConstructorDefaults) {
    // With no child elements at all, each member must keep the value its initializer gave it.
    const DefaultsData empty = XmlRecordSerializer::FromXml<DefaultsData>("<DefaultsData />");
    EXPECT_EQ(empty.Version, 3);
    EXPECT_FLOAT_EQ(empty.SoundVolume, 0.75f);
    EXPECT_EQ(empty.Language, "en");
    EXPECT_EQ(empty.Slots, (std::vector<std::int32_t>{1, 2}));

    // Order does not matter, unknown elements are ignored, a present empty list is empty.
    const DefaultsData partial = XmlRecordSerializer::FromXml<DefaultsData>(
        "<DefaultsData><Slots/><Future>9</Future><Version> 5 </Version></DefaultsData>");
    // Blanks around a number are accepted: " 5 " reads as 5.
    EXPECT_EQ(partial.Version, 5);
    EXPECT_FLOAT_EQ(partial.SoundVolume, 0.75f);
    EXPECT_TRUE(partial.Slots.empty());

    // A written empty text reads back as the constructor's value: the format cannot tell them
    // apart, which is what the record shape asks for.
    DefaultsData cleared;
    cleared.Language.clear();
    EXPECT_EQ(XmlRecordSerializer::FromXml<DefaultsData>(XmlRecordSerializer::ToXml(cleared)).Language, "en");
}

TEST(XmlRecordSerializer, ParsesTextAsUtf8WhateverTheDeclarationSays) {
    // The declaration claims UTF-16 but the bytes are UTF-8: C3 A9 is é and E2 82 AC is the euro
    // sign. A parser that followed the declaration would garble or refuse the label.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
        "<PointData><X>1</X><Label>Caf\xC3\xA9 \xE2\x82\xAC</Label></PointData>";
    const PointData point = XmlRecordSerializer::FromXml<PointData>(xml);
    EXPECT_EQ(point.X, 1);
    EXPECT_EQ(point.Label, "Caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(XmlRecordSerializer, NonFiniteNumbersRoundTrip) {
    // NaN is not equal to itself, so this record can never pass an operator== comparison and its
    // fields are checked one by one.
    EveryKindData record;
    record.Ratio = std::numeric_limits<float>::infinity();
    record.Precise = std::numeric_limits<double>::quiet_NaN();
    record.Ratios = {-std::numeric_limits<float>::infinity()};
    const EveryKindData back =
        XmlRecordSerializer::FromXml<EveryKindData>(XmlRecordSerializer::ToXml(record));
    EXPECT_TRUE(std::isinf(back.Ratio) && back.Ratio > 0);
    EXPECT_TRUE(std::isnan(back.Precise));
    // ASSERT stops the test here, since Ratios[0] must not be touched when the list came back
    // empty.
    ASSERT_EQ(back.Ratios.size(), 1u);
    EXPECT_TRUE(std::isinf(back.Ratios[0]) && back.Ratios[0] < 0);
}

TEST(XmlRecordSerializer, BrokenInputThrowsWithAClearMessage) {
    struct Case {
        const char* xml;
        const char* message;  // a part of the expected text
    };
    // 2147483648 is one more than an int32 holds and the run of nines exceeds 64 bits too; both
    // must be reported as out of range, not as text that is no integer. 1e39 is beyond the largest
    // float, about 3.4e38. Infinity can be stored, but not under the spelling 'inf'. Item
    // positions count from 0, so Slots/1 is the second item.
    const Case cases[] = {
        {"", "XML: "},
        {"<DefaultsData><Version>1</Version>", "XML: "},
        {"not xml at all", "XML: "},
        {"<ProfileData/>", "root element is <ProfileData>, expected <DefaultsData>"},
        {"<DefaultsData><Version>one</Version></DefaultsData>",
         "/DefaultsData/Version: 'one' is not an integer"},
        {"<DefaultsData><Version>1.5</Version></DefaultsData>",
         "/DefaultsData/Version: '1.5' is not an integer"},
        {"<DefaultsData><Version>2147483648</Version></DefaultsData>",
         "/DefaultsData/Version: '2147483648' is out of range"},
        {"<DefaultsData><Version>99999999999999999999</Version></DefaultsData>", "is out of range"},
        {"<DefaultsData><Version></Version></DefaultsData>", "/DefaultsData/Version: '' is not an integer"},
        {"<DefaultsData><SoundVolume>loud</SoundVolume></DefaultsData>",
         "/DefaultsData/SoundVolume: 'loud' is not"},
        {"<DefaultsData><SoundVolume>1e39</SoundVolume></DefaultsData>",
         "/DefaultsData/SoundVolume: '1e39' is not"},
        {"<DefaultsData><SoundVolume>inf</SoundVolume></DefaultsData>",
         "/DefaultsData/SoundVolume: 'inf' is not"},
        {"<DefaultsData><Slots><int>1</int><string>2</string></Slots></DefaultsData>",
         "/DefaultsData/Slots/1: expected a <int> item, found <string>"},
        {"<DefaultsData><Slots><int>x</int></Slots></DefaultsData>",
         "/DefaultsData/Slots/0: 'x' is not an integer"},
    };
    for (const Case& c : cases) {
        try {
            XmlRecordSerializer::FromXml<DefaultsData>(c.xml);
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const RecordFormatError& error) {
            // The table gives only a part of each message, so the parser's own wording after "XML:
            // " is free to change.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << "input: " << c.xml << "\nmessage: " << error.what();
        }
    }

    // DefaultsData has no boolean field, so this case needs another record type and stands outside
    // the table.
    try {
        XmlRecordSerializer::FromXml<EveryKindData>("<EveryKindData><Flag>yes</Flag></EveryKindData>");
        ADD_FAILURE() << "accepted a boolean 'yes'";
    } catch (const RecordFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("/EveryKindData/Flag: 'yes' is not a boolean"),
                  std::string::npos)
            << error.what();
    }
}

TEST(XmlRecordSerializer, DeepOrHugeInputDoesNotCrash) {
    // 100000 open tags without an end. The input must come back as an exception, not exhaust the
    // call stack.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    EXPECT_THROW(XmlRecordSerializer::FromXml<DefaultsData>(deep), RecordFormatError);

    // This text is well-formed and starts at a known field, so unclosed tags cannot be the reason
    // for the refusal.
    std::string nested = "<EveryKindData><Origin>";
    for (int i = 0; i < 100000; ++i) nested += "<X>";
    for (int i = 0; i < 100000; ++i) nested += "</X>";
    nested += "</Origin></EveryKindData>";
    EXPECT_THROW(XmlRecordSerializer::FromXml<EveryKindData>(nested), RecordFormatError);

    // Length is not depth: 200000 items side by side must all be read, so a guard against deep
    // nesting may not limit the number of siblings.
    std::string many = "<DefaultsData><Slots>";
    for (int i = 0; i < 200000; ++i) many += "<int>" + std::to_string(i) + "</int>";
    many += "</Slots></DefaultsData>";
    EXPECT_EQ(XmlRecordSerializer::FromXml<DefaultsData>(many).Slots.size(), 200000u);
}

// Refusing is better than writing a text cut at the NUL, which would load later as a different
// label.
TEST(XmlRecordSerializer, RefusesToWriteATextItCannotCarry) {
    PointData point;
    point.Label = std::string("a\0b", 3);
    EXPECT_THROW(XmlRecordSerializer::ToXml(point), RecordFormatError);
}

}  // namespace
}  // namespace rh
