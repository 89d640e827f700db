/*
 * Checks that a localization table turns terms into text in the current language, fills in
 * parameters and keeps registered labels up to date. The fixture gives each test a table with
 * English and a smaller French, and switches on log capture so that warnings can be counted.
 * Parameter values come from map-backed providers that the table queries by name. Labels translate
 * themselves through the same table when it calls them back, and count those calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/i18n/LocalizationTable.h"
#include "platform/i18n/LocalizedLabel.h"
#include "platform/i18n/ParameterProvider.h"
#include "platform/log/Log.h"

namespace rh {
namespace {

// Looks the name up in the map on each call, so a test can edit values between two translations
// and expect the new one. An absent name gives nullopt, not an empty string, which lets the table
// try another provider or leave the placeholder as written.
class MapProvider : public ParameterProvider {
public:
    // The transparent comparator std::less<> lets find() take a string_view without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> values;
    std::optional<std::string> GetParameterValue(std::string_view name) const override {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
};

class Label : public LocalizedLabel {
public:
    Label(LocalizationTable& table, std::string term) : table_(table), term_(std::move(term)) {}
    void Retranslate() override {
        text = table_.Translate(term_);
        ++calls;
        // Runs last, so the hook sees the new text and count. The check is needed because calling
        // an empty std::function throws.
        if (onRetranslate) onRetranslate();
    }
    std::string text;
    int calls = 0;
    std::function<void()> onRetranslate;

private:
    LocalizationTable& table_;
    std::string term_;
};

int CountWarnings(const std::string& log) {
    int n = 0;
    // The first search omits the newline because nothing precedes the log's first line. For "W
    // a\nW b" it finds 0, then the newline at 3, and returns 2.
    for (std::size_t at = log.find("W "); at != std::string::npos; at = log.find("\nW ", at + 1)) ++n;
    return n;
}

struct TableFixture : ::testing::Test {
    LocalizationTable table;

    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::SetCapture(true);
        // Log state is shared by the whole process, so lines captured earlier must go before
        // warnings are counted.
        Log::ClearCaptured();
        // English goes in first and so becomes both the current language and the fallback. French
        // below has no "Quit", which forces that term through the fallback.
        table.AddLanguage({"en", "English"},
                          {{"Play", "Play"}, {"Quit", "Quit"}, {"Round", "Round {[round]}"}});
        table.AddLanguage({"fr", "Français"}, {{"Play", "Jouer"}, {"Round", "Manche {[round]}"}});
    }
    void TearDown() override {
        Log::SetCapture(false);
        Log::SetEchoToStderr(true);
    }
};

TEST_F(TableFixture, FallsBackToTheFirstLanguageThenToTheTermWarningOncePerTerm) {
    EXPECT_EQ(table.CurrentLanguage(), "en");  // the first language added
    ASSERT_TRUE(table.SetLanguage("fr"));
    EXPECT_EQ(table.Translate("Play"), "Jouer");
    EXPECT_EQ(table.Translate("Quit"), "Quit");
    EXPECT_EQ(table.Translate("Quit"), "Quit");
    EXPECT_EQ(table.Translate("Nowhere"), "Nowhere");
    EXPECT_EQ(table.Translate("Nowhere"), "Nowhere");
    const std::string log = Log::Captured();
    // Quit and Nowhere were each looked up twice but warn once each; Play exists in French and
    // adds nothing.
    EXPECT_EQ(CountWarnings(log), 2) << log;
    EXPECT_NE(log.find("\"Quit\""), std::string::npos);
    EXPECT_NE(log.find("\"Nowhere\""), std::string::npos);

    ASSERT_TRUE(table.SetLanguage("en"));
    EXPECT_EQ(table.Translate("Quit"), "Quit");
    EXPECT_EQ(CountWarnings(Log::Captured()), 2);  // present in English: no warning

    LocalizationTable empty;
    EXPECT_EQ(empty.Translate("Play"), "Play");
    EXPECT_EQ(empty.CurrentLanguage(), "");
}

TEST_F(TableFixture, ReplacesKnownParametersAndKeepsUnknownOnesAsWritten) {
    MapProvider game;
    game.values = {{"round", "3"}, {"rounds_total", "8"}, {"loop", "{[round]}"}};
    MapProvider later;
    later.values = {{"round", "99"}, {"vp", "<sprite name=\"vp\">"}};
    EXPECT_TRUE(table.AddParameterProvider(game));
    EXPECT_FALSE(table.AddParameterProvider(game));
    EXPECT_TRUE(table.AddParameterProvider(later));

    // Both providers know "round"; game was added first, so its 3 wins over 99.
    EXPECT_EQ(table.Translate("Round"), "Round 3");
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{[round]}/{[rounds_total]} {[vp]}{[vp]}", "3/8 <sprite name=\"vp\"><sprite name=\"vp\">"},
        {"Level {[lvl]} of {[round]}", "Level {[lvl]} of 3"},  // nobody knows lvl
        {"{[loop]}", "{[round]}"},                             // values are not scanned again
        {"{[round", "{[round"},
        {"round]} {[round]}", "round]} 3"},
        {"{[a {[round]}", "{[a 3"},
        {"{[]}", "{[]}"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(table.ApplyParameters(c.text), c.expected) << c.text;

    MapProvider local;
    local.values = {{"lvl", "2"}, {"round", "7"}};
    EXPECT_EQ(table.ApplyParameters("{[lvl]} {[round]}", &local), "2 7");  // per-call values first

    EXPECT_TRUE(table.RemoveParameterProvider(game));
    // With game gone the lookup reaches the later provider.
    EXPECT_EQ(table.Translate("Round"), "Round 99");
    EXPECT_TRUE(table.RemoveParameterProvider(later));
    EXPECT_EQ(table.Translate("Round"), "Round {[round]}");
}

// Translations without parameters are remembered: every change of language or terms must
// still show at once, and a provider's values must never be frozen into a remembered text.
TEST_F(TableFixture, RememberedTranslationsFollowLanguagesTermsAndProviders) {
    MapProvider game;
    game.values = {{"round", "3"}};
    table.AddParameterProvider(game);
    EXPECT_EQ(table.Translate("Play"), "Play");
    EXPECT_EQ(table.Translate("Play"), "Play");

    ASSERT_TRUE(table.SetLanguage("fr"));
    EXPECT_EQ(table.Translate("Play"), "Jouer");
    EXPECT_EQ(table.Translate("Quit"), "Quit");  // from the fallback
    ASSERT_TRUE(table.SetLanguage("en"));
    EXPECT_EQ(table.Translate("Play"), "Play");

    // Replacing the current language's terms; a plain text that gains a parameter.
    table.AddLanguage({"en", "English"}, {{"Play", "Start {[round]}"}, {"Quit", "Leave"}});
    EXPECT_EQ(table.Translate("Play"), "Start 3");
    // The table is not told of this edit, so a text with a parameter has to be filled in again on
    // each call.
    game.values["round"] = "4";
    EXPECT_EQ(table.Translate("Play"), "Start 4");
    EXPECT_EQ(table.Translate("Quit"), "Leave");
    // A term the fallback gains while another language is current.
    ASSERT_TRUE(table.SetLanguage("fr"));
    // French already served "Quit" from the fallback above, so replacing the English terms must
    // also discard that remembered result.
    EXPECT_EQ(table.Translate("Quit"), "Leave");

    table.Clear();
    EXPECT_EQ(table.Translate("Quit"), "Quit");
    table.AddLanguage({"de", "Deutsch"}, {{"Quit", "Beenden"}});
    // After Clear the next language added becomes current, and the bare term returned just before
    // must not stick.
    EXPECT_EQ(table.Translate("Quit"), "Beenden");
}

TEST_F(TableFixture, SwitchingLanguageRetranslatesRegisteredLabels) {
    Label play(table, "Play");
    Label quit(table, "Quit");
    Label away(table, "Play");
    table.Register(play);
    table.Register(play);  // once only
    table.Register(quit);
    ASSERT_TRUE(table.SetLanguage("fr"));
    EXPECT_EQ(play.text, "Jouer");
    EXPECT_EQ(play.calls, 1);
    EXPECT_EQ(quit.text, "Quit");
    EXPECT_EQ(away.calls, 0);

    EXPECT_TRUE(table.SetLanguage("fr"));  // unchanged: nothing to redo
    EXPECT_FALSE(table.SetLanguage("xx"));
    EXPECT_EQ(table.CurrentLanguage(), "fr");
    EXPECT_EQ(play.calls, 1);

    // A label may unregister another during the pass; that one is skipped.
    play.onRetranslate = [&] { table.Unregister(quit); };
    // play was registered before quit, so its hook removes quit before quit's turn and quit.calls
    // stays at 1.
    ASSERT_TRUE(table.SetLanguage("en"));
    EXPECT_EQ(play.text, "Play");
    EXPECT_EQ(quit.calls, 1);
    EXPECT_FALSE(table.IsRegistered(quit));

    table.Unregister(play);
    table.RetranslateAll();
    // The two calls are the switches to French and back to English; the pass above no longer
    // reaches play.
    EXPECT_EQ(play.calls, 2);
}

TEST_F(TableFixture, ListsLanguagesInTheOrderAddedAndReplacesByCode) {
    ASSERT_EQ(table.Languages().size(), 2u);
    EXPECT_EQ(table.Languages()[0], (Language{"en", "English"}));
    EXPECT_EQ(table.Languages()[1], (Language{"fr", "Français"}));
    // The same code replaces the entry in place: it stays at index 0, and the old terms are
    // dropped rather than merged, so "Quit" is gone.
    table.AddLanguage({"en", "English (UK)"}, {{"Play", "Play!"}});
    ASSERT_EQ(table.Languages().size(), 2u);
    EXPECT_EQ(table.Languages()[0].name, "English (UK)");
    EXPECT_EQ(table.Translate("Play"), "Play!");
    EXPECT_FALSE(table.HasTranslation("en", "Quit"));
}

}  // namespace
}  // namespace rh
