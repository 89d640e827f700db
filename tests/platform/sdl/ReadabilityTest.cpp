#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameSummaryPopup.h"
#include "platform/app/StandardSystems.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/i18n/LocalizationLoader.h"
#include "platform/i18n/LocalizationTable.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "shell/AppText.h"
#include "shell/GameTypes.h"
#include "shell/Popup.h"
#include "shell/PopupsManager.h"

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
        AppText::UseTable(&table);
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        content.Load(kContent, faults);
        if (!faults.empty()) return;
        content.Templates().LoadScene("Main", engine, &faults);
        for (const char* layer : {"AppText", "GameConfig", "PopupsLayer"})
            if (SceneObject* made = content.Templates().Instantiate(layer, nullptr, &faults))
                if (auto* m = made->GetComponent<PopupsManager>()) popups = m;
    }
    ~Screen() { AppText::UseTable(nullptr); }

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

/// The contrast of a text piece against the frame behind it: its colour (blended by its
/// opacity) against the mean colour behind the piece.
double Contrast(const LabelRenderer::Drawn& d, const LabelRenderer::Piece& p, SDL_Surface* behind) {
    double r = 0, g = 0, b = 0;
    long n = 0;
    for (int y = std::max(0, static_cast<int>(p.y)); y < std::min(behind->h, static_cast<int>(p.y + p.h)); ++y)
        for (int x = std::max(0, static_cast<int>(p.x)); x < std::min(behind->w, static_cast<int>(p.x + p.w)); ++x) {
            const Uint32 px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(behind->pixels) + y * behind->pitch)[x];
            r += ((px >> 16) & 0xFF) / 255.0;
            g += ((px >> 8) & 0xFF) / 255.0;
            b += (px & 0xFF) / 255.0;
            ++n;
        }
    if (n == 0) return 21.0;
    r /= n, g /= n, b /= n;
    Color c = p.style.color ? *p.style.color : d.color;
    const double a = p.style.color ? c.a * d.color.a : c.a;
    const double tr = a * c.r + (1 - a) * r, tg = a * c.g + (1 - a) * g, tb = a * c.b + (1 - a) * b;
    const double lt = Luminance(tr, tg, tb), lb = Luminance(r, g, b);
    return (std::max(lt, lb) + 0.05) / (std::min(lt, lb) + 0.05);
}

/// The start panel and every popup template, each checked in a frame of its own.
template <class Check> void ForEachScreen(const std::string& language, Check check) {
    {
        Screen screen(language);
        ASSERT_TRUE(screen.faults.empty()) << screen.faults.front().ToString();
        for (int i = 0; i < 30; ++i) screen.engine.Tick(kStep);
        check(screen, "StartPanel");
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
        // Only the popup: hide the start panel under it.
        if (SceneObject* start = screen.engine.Find("StartPanel")) start->SetActive(false);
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
                const Frame f = Render(screen.engine, w, h);
                ASSERT_TRUE(f.with);
                for (const auto& d : f.labels) {
                    if (!IsRead(d)) continue;
                    const float slack = 1.0f;
                    EXPECT_LE(d.block.w, d.box.w + slack)
                        << language << " " << w << "x" << h << " " << name << Where(d) << " is too wide";
                    EXPECT_LE(d.block.h, d.box.h + slack)
                        << language << " " << w << "x" << h << " " << name << Where(d) << " is too tall";
                }
            });
}

// At phone size (540 x 960) every text a player reads is drawn at least 18 px high (12 sp on
// a 360 dp wide phone) and stands out from what is behind it by a contrast of 4.5:1 or more
// (the text's colour against the mean of the frame drawn without text, under each piece).
TEST(Readability, EveryTextIsLargeAndContrastedEnoughAtPhoneSize) {
    for (const char* language : {"en", "fr"})
        ForEachScreen(language, [&](Screen& screen, const std::string& name) {
            const Frame f = Render(screen.engine, 540, 960);
            ASSERT_TRUE(f.with);
            for (const auto& d : f.labels) {
                if (!IsRead(d)) continue;
                for (const auto& p : d.pieces) {
                    if (p.sprite || p.text.find_first_not_of(" ") == std::string::npos) continue;
                    EXPECT_GE(p.pixelSize, 18) << language << " " << name << Where(d) << " piece \"" << p.text << "\"";
                    if (OnInactiveControl(d)) continue;
                    EXPECT_GE(Contrast(d, p, f.behind->Surface()), 4.5)
                        << language << " " << name << Where(d) << " piece \"" << p.text << "\"";
                }
            }
        });
}

}  // namespace
}  // namespace rh
