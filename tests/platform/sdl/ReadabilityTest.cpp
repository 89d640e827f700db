#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/EmpireController.h"
#include "game/GamePlayController.h"
#include "game/GameSummaryPopup.h"
#include "game/ShippedGameLoader.h"
#include "persistence/GameSaveManager.h"
#include "persistence/ProfilesManager.h"
#include "platform/gameservices/LocalGameServices.h"
#include "progression/BuildingUnlockPopup.h"
#include "progression/VillageInfoWindow.h"
#include "sheet/BuildingsElementsSet.h"
#include "sheet/SOElementsLibrary.h"
#include "platform/storage/TempFolder.h"
#include "platform/app/StandardSystems.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/i18n/LocalizationLoader.h"
#include "platform/i18n/LocalizationTable.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "shell/AppText.h"
#include "game/GameTypes.h"
#include "shell/Popup.h"
#include "shell/MenuPanel.h"
#include "shell/PopupsManager.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPopup.h"
#include "village/BuildingController.h"
#include "village/VillageController.h"

namespace rh {
namespace {

constexpr float kStep = 1.0f / 60.0f;
const std::string kContent = ROLLHAVEN_TEST_CONTENT;

/// The shipped content as the app loads it, in one language, with the start scene and the
/// layers a popup is shown over (as `--show-template` does).
struct Screen {
    LocalizationTable table;
    ComponentRegistry registry;
    ContentLoader content{registry};
    Engine engine;
    StandardSystems systems = StandardSystems::AddTo(engine);
    ContentFaults faults;
    PopupsManager* popups = nullptr;

    explicit Screen(const std::string& language) {
        faults = LocalizationLoader::LoadFolder(table, kContent + "/i18n");
        table.SetLanguage(language);
        engine.Services().Provide<LocalizationTable>(&table);
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        content.Load(kContent, faults);
        if (!faults.empty()) return;
        content.Templates().LoadScene("Main", engine, &faults);
        for (const char* layer : {"AppText", "GameConfig", "PopupsLayer"})
            if (SceneObject* made = content.Templates().Instantiate(layer, engine, &faults))
                if (auto* m = made->GetComponent<PopupsManager>()) popups = m;
    }
    ~Screen() { engine.Services().Withdraw<LocalizationTable>(&table); }

    /// Copies a template under the popups layer and opens it as the player sees it; nullptr
    /// for a template that is no popup.
    SceneObject* Open(const Template& tmpl) {
        SceneObject* shown = content.Templates().Instantiate(tmpl, popups ? &popups->Object() : nullptr);
        if (!shown) return nullptr;
        if (auto* summary = shown->GetComponent<GameSummaryPopup>()) {
            summary->Activate(64, 71, 2, {}, {});
        } else if (shown->GetComponent<Popup>() && popups) {
            popups->ShowPopup(*shown, {}, {}, {}, {});
        } else {
            engine.Destroy(*shown);
            return nullptr;
        }
        for (int i = 0; i < 120; ++i) engine.Tick(kStep);  // past the show animation
        return shown;
    }
};

struct Frame {
    std::vector<LabelRenderer::Drawn> labels;
    std::unique_ptr<OffscreenTarget> with, behind;
};

/// Draws the engine at w x h twice: with the labels, and without them (what lies behind).
Frame Render(Engine& engine, int w, int h) {
    Frame f;
    std::string error;
    f.with = OffscreenTarget::Create(w, h, &error);
    f.behind = OffscreenTarget::Create(w, h, &error);
    if (!f.with || !f.behind) return f;
    SceneRenderer a(f.with->Renderer(), kContent + "/sprites");
    a.Labels().onDrawn = [&](const LabelRenderer::Drawn& d) { f.labels.push_back(d); };
    a.Draw(engine);
    SDL_RenderFlush(f.with->Renderer());
    SceneRenderer b(f.behind->Renderer(), kContent + "/sprites");
    b.Labels().drawText = false;
    b.Draw(engine);
    SDL_RenderFlush(f.behind->Renderer());
    return f;
}

std::string Where(const LabelRenderer::Drawn& d) {
    std::string path;
    for (const SceneObject* o = &d.label->Object(); o; o = o->Parent()) path = "/" + o->Name() + path;
    return path + " \"" + d.label->Text().substr(0, 40) + "\"";
}

/// Text a player reads: not a drop shadow (a label under a sibling label of the same text).
bool IsRead(const LabelRenderer::Drawn& d) {
    if (d.pieces.empty() || d.color.a <= 0.3f) return false;
    const SceneObject* parent = d.label->Object().Parent();
    if (!parent) return true;
    bool after = false;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        const SceneObject* sibling = parent->Child(i);
        if (sibling == &d.label->Object()) {
            after = true;
            continue;
        }
        const auto* other = sibling->GetComponent<Label>();
        if (after && other && other->IsActiveAndEnabled() && other->Text() == d.label->Text()) return false;
    }
    return true;
}

double Luminance(double r, double g, double b) {
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

/// Text on a control that is switched off (a greyed button): its dimmed look says so, and
/// contrast rules leave inactive controls out.
bool OnInactiveControl(const LabelRenderer::Drawn& d) {
    const auto* control = d.label->GetComponentInParent<Selectable>();
    return control && !control->IsInteractable();
}

Uint32 Pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}
double Channel(Uint32 p, int shift) { return ((p >> shift) & 0xFF) / 255.0; }

/// The contrast of a text piece against the frame behind it, both as drawn: the text's colour
/// is the mean of its ink (the pixels the text changed most), the background the mean of the
/// frame drawn without text under the piece.
double Contrast(const LabelRenderer::Piece& p, SDL_Surface* with, SDL_Surface* behind) {
    const int x0 = std::max(0, static_cast<int>(p.x)), x1 = std::min(behind->w, static_cast<int>(p.x + p.w));
    const int y0 = std::max(0, static_cast<int>(p.y)), y1 = std::min(behind->h, static_cast<int>(p.y + p.h));
    if (x0 >= x1 || y0 >= y1) return 21.0;
    double bg[3] = {0, 0, 0}, maxDiff = 0;
    std::vector<double> diff;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Uint32 w = Pixel(with, x, y), b = Pixel(behind, x, y);
            double d = 0;
            for (int k = 0; k < 3; ++k) {
                bg[k] += Channel(b, 16 - 8 * k);
                d += std::abs(Channel(w, 16 - 8 * k) - Channel(b, 16 - 8 * k));
            }
            diff.push_back(d);
            maxDiff = std::max(maxDiff, d);
        }
    const double n = static_cast<double>(diff.size());
    for (double& c : bg) c /= n;
    if (maxDiff < 0.05) return 1.0;  // the text left no mark
    double ink[3] = {0, 0, 0};
    long inked = 0;
    std::size_t i = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++i)
            if (diff[i] >= 0.8 * maxDiff) {
                const Uint32 w = Pixel(with, x, y);
                for (int k = 0; k < 3; ++k) ink[k] += Channel(w, 16 - 8 * k);
                ++inked;
            }
    for (double& c : ink) c /= static_cast<double>(inked);
    const double lt = Luminance(ink[0], ink[1], ink[2]), lb = Luminance(bg[0], bg[1], bg[2]);
    if (std::getenv("ROLLHAVEN_TRACE_CONTRAST"))
        std::fprintf(stderr, "contrast '%s' at %.0f,%.0f ink %.2f %.2f %.2f behind %.2f %.2f %.2f\n", p.text.c_str(), p.x,
                     p.y, ink[0], ink[1], ink[2], bg[0], bg[1], bg[2]);
    return (std::max(lt, lb) + 0.05) / (std::min(lt, lb) + 0.05);
}

/// Whether a label lies under an object (nullptr: anywhere).
bool Under(const Label& label, const SceneObject* root) {
    for (const SceneObject* o = &label.Object(); o; o = o->Parent())
        if (o == root) return true;
    return root == nullptr;
}

/// Checks one frame at 540 x 960: each piece of text a player reads is 18 px or more and has
/// a contrast of at least 4.5:1 against what is behind it.
void ExpectLegible(Engine& engine, const std::string& what,
                   const std::function<bool(const Label&)>& sizeExempt = {}, const SceneObject* within = nullptr) {
    const Frame f = Render(engine, 540, 960);
    ASSERT_TRUE(f.with);
    if (const char* dir = std::getenv("ROLLHAVEN_TRACE_CONTRAST")) {
        std::string error;
        f.with->SavePng(std::string(dir) + "/with.png", &error);
        f.behind->SavePng(std::string(dir) + "/behind.png", &error);
    }
    for (const auto& d : f.labels) {
        if (!IsRead(d) || !Under(*d.label, within)) continue;
        for (const auto& p : d.pieces) {
            if (p.sprite || p.text.find_first_not_of(" ") == std::string::npos) continue;
            if (!sizeExempt || !sizeExempt(*d.label)) {
                EXPECT_GE(p.pixelSize, 18) << what << Where(d) << " piece \"" << p.text << "\"";
            }
            if (OnInactiveControl(d)) continue;
            EXPECT_GE(Contrast(p, f.with->Surface(), f.behind->Surface()), 4.5) << what << Where(d) << " piece \"" << p.text << "\"";
        }
    }
}

/// Checks one frame at w x h: no laid-out text a player reads is wider or taller than its box.
void ExpectFits(Engine& engine, int w, int h, const std::string& what, const SceneObject* within = nullptr) {
    const Frame f = Render(engine, w, h);
    ASSERT_TRUE(f.with);
    for (const auto& d : f.labels) {
        if (!IsRead(d) || !Under(*d.label, within)) continue;
        if (d.label->GetComponentInParent<Canvas>() == nullptr) continue;  // UI boxes only
        EXPECT_LE(d.block.w, d.box.w + 1.0f) << what << " " << w << "x" << h << Where(d) << " is too wide";
        EXPECT_LE(d.block.h, d.box.h + 1.0f) << what << " " << w << "x" << h << Where(d) << " is too tall";
    }
}

/// Every menu panel and every popup template, each checked in a frame of its own.
template <class Check> void ForEachScreen(const std::string& language, Check check) {
    std::vector<std::string> panels;
    {
        Screen probe(language);
        ASSERT_TRUE(probe.faults.empty()) << probe.faults.front().ToString();
        for (MenuPanel* panel : probe.engine.FindObjectsOfType<MenuPanel>(true)) panels.push_back(panel->Object().Name());
    }
    EXPECT_GE(panels.size(), 7u) << "the main menu, the naming panel, the settings, the rename panel, the progress "
                                    "window, the achievements and the leaderboard";
    for (const std::string& name : panels) {
        Screen screen(language);
        for (int i = 0; i < 30; ++i) screen.engine.Tick(kStep);
        for (MenuPanel* panel : screen.engine.FindObjectsOfType<MenuPanel>(true))
            if (panel->Object().Name() == name) panel->Show();
        for (int i = 0; i < 5; ++i) screen.engine.Tick(kStep);
        check(screen, name);
    }
    std::vector<std::string> names;
    {
        Screen probe(language);
        ASSERT_TRUE(probe.faults.empty());
        for (const Template* t : probe.content.Templates().All()) names.push_back(t->Name());
    }
    int popups = 0;
    for (const std::string& name : names) {
        Screen screen(language);
        const Template* t = screen.content.Templates().Find(name);
        if (!t || !screen.Open(*t)) continue;
        ++popups;
        // Only the popup: hide the menu under it.
        if (SceneObject* menu = screen.engine.Find("Menu")) menu->SetActive(false);
        check(screen, name);
    }
    EXPECT_GT(popups, 8) << "every popup template was shown";
}

// Every text fits its box in both languages at phone and reference size: no label's laid-out
// text is wider or taller than its rectangle.
TEST(Readability, EveryTextFitsItsBoxInBothLanguages) {
    for (const char* language : {"en", "fr"})
        for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}})
            ForEachScreen(language, [&, w = w, h = h](Screen& screen, const std::string& name) {
                ExpectFits(screen.engine, w, h, std::string(language) + " " + name);
            });
}

// At phone size (540 x 960) every text a player reads is drawn at least 18 px high (12 sp on
// a 360 dp wide phone) and stands out from what is behind it by a contrast of 4.5:1 or more
// (the colour of each piece's ink against the mean of the frame drawn without text under it).
TEST(Readability, EveryTextIsLargeAndContrastedEnoughAtPhoneSize) {
    for (const char* language : {"en", "fr"})
        ForEachScreen(language, [&](Screen& screen, const std::string& name) {
            ExpectLegible(screen.engine, std::string(language) + " " + name);
        });
}

// Every page of the tutorial, game steps and menu hints, fits its popup at phone size in both
// languages and is large and contrasted enough there.
TEST(Readability, EveryTutorialPageFitsItsPopupAtPhoneSize) {
    for (const char* language : {"en", "fr"}) {
        Screen screen(language);
        ASSERT_TRUE(screen.faults.empty()) << screen.faults.front().ToString();
        if (SceneObject* start = screen.engine.Find("Menu")) start->SetActive(false);
        SceneObject* layer = screen.content.Templates().Instantiate("TutorialLayer", screen.engine, &screen.faults);
        ASSERT_NE(layer, nullptr);
        auto* tutorial = layer->GetComponent<TutorialController>();
        ASSERT_TRUE(tutorial && tutorial->TutorialPopup);
        TutorialPopup& popup = *tutorial->TutorialPopup;
        int pages = 0;
        for (bool game : {true, false}) {
            const auto& steps = game ? tutorial->GameStepsInformations : tutorial->StepsInformations;
            for (std::size_t step = 0; step < steps.size(); ++step)
                for (std::size_t page = 0; page < steps[step].Messages.size(); ++page) {
                    tutorial->VisibleObject->SetActive(true);
                    popup.Show(static_cast<std::int32_t>(step), game);
                    for (std::size_t k = 0; k < page; ++k) popup.PageNextOrClose();
                    for (int i = 0; i < 60; ++i) screen.engine.Tick(kStep);
                    ASSERT_EQ(popup.PageTerm(), steps[step].Messages[page]);
                    const std::string what = std::string(language) + " " + popup.PageTerm();
                    ExpectFits(screen.engine, 540, 960, what, &popup.Object());
                    ExpectLegible(screen.engine, what, {}, &popup.Object());
                    ++pages;
                }
        }
        EXPECT_GT(pages, 30) << language;
    }
}

// The game screen itself at phone size, in its first expansion stage: the HUD's counters and
// round, the sheet's numbers and the buildings' cards.
TEST(Readability, TheGameScreenIsLargeAndContrastedEnoughAtPhoneSize) {
    for (const char* language : {"en", "fr"}) {
        LocalizationTable table;
        ASSERT_TRUE(LocalizationLoader::LoadFolder(table, kContent + "/i18n").empty());
        table.SetLanguage(language);
        ComponentRegistry registry;
        ContentLoader content{registry};
        Engine engine;
        StandardSystems::AddTo(engine);
        engine.Services().Provide<LocalizationTable>(&table);
        test::TempFolder folder;
        std::optional<GameSaveManager> saves;
        saves.emplace(engine, folder.Path());
        const ContentFaults faults = test::LoadShippedGame(registry, content, engine);
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        GamePlayController* game = GamePlayController::Instance(engine);
        ASSERT_NE(game, nullptr);
        game->instantRollEnabled = true;
        game->GameStart(0, 0, false);
        // Started as Play starts it: the menu hides.
        if (SceneObject* menu = engine.Find("Menu")) menu->SetActive(false);
        ASSERT_TRUE(test::PlayToExpansion(engine, *game));
        for (int i = 0; i < 120; ++i) engine.Tick(kStep);  // the effects land
        ExpectLegible(engine, std::string(language) + " game");
        // Each building's popup, as a tap on its card opens it: its name and description too.
        EmpireController* empire = GamePlayController::Empire(engine);
        ASSERT_NE(empire, nullptr);
        ASSERT_NE(empire->Village(), nullptr);
        for (BuildingController* building : empire->Village()->Buildings()) {
            building->PopupShow();
            for (int i = 0; i < 120; ++i) engine.Tick(kStep);
            const std::string what = std::string(language) + " " + building->Object().Name() + " popup";
            // Only the popup: the screen under it is dimmed while it is open.
            const SceneObject* popup = building->Popup();
            ASSERT_NE(popup, nullptr);
            ExpectLegible(engine, what, {}, popup);
            for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) ExpectFits(engine, w, h, what, popup);
            if (PopupsManager* popups = PopupsManager::Instance(engine)) popups->CloseTopMostPopup(true);
            for (int i = 0; i < 120; ++i) engine.Tick(kStep);
        }
        game->GameExit(false);
        engine.Tick(kStep);
        saves.reset();
        engine.Services().Withdraw<LocalizationTable>(&table);
    }
}

// The progression's windows at phone size, in both languages, with a profile and the local
// game services holding an earned and an advanced achievement and two scores: the progress
// window, the village info window open and locked, a building's preview, the achievements and
// the leaderboard.
TEST(Readability, TheProgressWindowsAreReadableAtPhoneSize) {
    for (const char* language : {"en", "fr"}) {
        LocalizationTable table;
        ASSERT_TRUE(LocalizationLoader::LoadFolder(table, kContent + "/i18n").empty());
        table.SetLanguage(language);
        ComponentRegistry registry;
        ContentLoader content{registry};
        test::TempFolder folder;
        std::vector<std::int32_t> setIds;
        std::optional<ProfilesManager> profiles;
        LocalGameServices services(folder.Path(), [] { return std::string("2026-12-24 10:00:00"); });
        Engine engine;
        StandardSystems::AddTo(engine);
        engine.Services().Provide<LocalizationTable>(&table);
        const ContentFaults faults = test::LoadShippedGame(registry, content, engine);
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        GamePlayController* game = GamePlayController::Instance(engine);
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->VillagesLibrary, nullptr);
        for (const auto& entry : game->VillagesLibrary->Elements) setIds.push_back(entry.first);
        profiles.emplace(nullptr, setIds);
        profiles->Start();
        engine.Services().Provide<ProfilesManager>(&*profiles);
        services.Initialise();
        services.UnlockAchievement("qbtn6", {});
        services.ReportProgress("qbtn2", 0.3);
        services.ReportScore(131, "EmpireScore");
        services.ReportScore(96, "EmpireScore");
        engine.Services().Provide<GameServices>(&services);
        if (SceneObject* start = engine.Find("Menu")) start->SetActive(false);
        PopupsManager* popups = PopupsManager::Instance(engine);
        ASSERT_NE(popups, nullptr);

        const auto check = [&](const std::string& what, const SceneObject* within) {
            for (int i = 0; i < 120; ++i) engine.Tick(kStep);
            ExpectLegible(engine, std::string(language) + " " + what, {}, within);
            for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}})
                ExpectFits(engine, w, h, std::string(language) + " " + what, within);
        };
        for (const char* name : {"ProgressWindow", "AchievementsPanel", "LeaderboardPanel"}) {
            SceneObject* shown = content.Templates().Instantiate(name, &popups->Object());
            ASSERT_NE(shown, nullptr) << name;
            check(name, shown);
            engine.Destroy(*shown);
        }
        SceneObject* info = content.Templates().Instantiate("VillageInfoWindow", &popups->Object());
        ASSERT_NE(info, nullptr);
        auto* window = info->GetComponent<VillageInfoWindow>();
        window->Show(setIds.front());
        check("VillageInfoWindow open", info);
        // Five of six: locked, with the price and the tip that stars are short.
        profiles->ActivePlayerProfile()->GetProgress(setIds.front())->BuildingUnlockStatus[5] = false;
        window->Refresh();
        check("VillageInfoWindow locked", info);
        info->SetActive(false);
        SceneObject* locked = content.Templates().Instantiate("ProgressWindow", &popups->Object());
        ASSERT_NE(locked, nullptr);
        check("ProgressWindow with a locked set", locked);
        engine.Destroy(*locked);
        info->SetActive(true);
        const auto* set = dynamic_cast<const BuildingsElementsSet*>(game->VillagesLibrary->GetElement(setIds.front()));
        ASSERT_NE(set, nullptr);
        for (std::int32_t building = 0; building < set->ElementsNumber(); ++building) {
            SceneObject* made = content.Templates().Instantiate("BuildingUnlockPopup", info);
            auto* preview = made->GetComponent<BuildingUnlockPopup>();
            preview->Setup(setIds.front(), building, set->GetElement(building));
            preview->Show();
            ASSERT_NE(preview->Content(), nullptr) << "building " << building;
            check("BuildingUnlockPopup " + std::to_string(building), made);
            engine.Destroy(*made);
        }
        engine.Services().Withdraw<LocalizationTable>(&table);
    }
}

}  // namespace
}  // namespace rh
