/*
 * Runs the developer pane once per GUI pass: StartGui counts the frame, decides whether the pane
 * shows and opens it, the host's controls follow while it is expanded, and EndGui closes it. Both
 * public constructors reduce their host to a "running" test and an end signal, which marks the
 * pane finished and drops its pass. DrawEachPass ties these steps together and copes with a
 * control that throws or destroys the pane.
 */
#include "ui/framework/adm/AdmPane.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "common/AdmRights.h"
#include "common/App.h"
#include "platform/Log.h"
#include "platform/camera/Screen.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiPass.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "ui/framework/adm/AdmPaneParent.h"
#include "ui/framework/adm/AdmPopupMark.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tasks/UITask.h"

namespace View::Adm {
namespace {

// The collapsed pane: room for its one button.
constexpr Platform::Vector2 collapsedSize{64, 34};
constexpr Platform::Vector2 corner{8, 8};

// The counter gives each pane its own title, so two panes made in one run do not share a name.
std::string NextTitle() {
    static int made = 0;
    return "Adm##" + std::to_string(++made);
}

}  // namespace

AdmPane::AdmPane(Core::App& app, std::function<bool()> running, Platform::Vector2 size, std::optional<float> scale,
                 Core::Components::Basic::Btn* button)
    : rights(app.admRights),
      hostRunning(std::move(running)),
      fullSize(size),
      guiScale(scale),
      openBtn(button),
      title(NextTitle()),
      isExpanded(Platform::PlayerPrefs::GetInt(expandedPrefsKey, 0) != 0) {
    if (button) {
        openSubscription = button->onClick.Subscribe([this] { SetExpanded(!isExpanded); });
        // Hidden until the first StartGui has checked the rights and the host, so the button does
        // not appear early to a player without rights.
        ShowOpenButton(false);
    }
}

AdmPane::AdmPane(Core::App& app, AdmPaneParent& parent, Platform::Vector2 size, std::optional<float> scale,
                 Core::Components::Basic::Btn* button)
    : AdmPane(app, [&parent] { return parent.IsRunning(); }, size, scale, button) {
    finishSubscription = parent.onFinish.Subscribe([this] {
        finished = true;
        pass.Dispose();
    });
}

AdmPane::AdmPane(Core::App& app, const std::shared_ptr<Core::UI::UITask>& task, Platform::Vector2 size,
                 std::optional<float> scale, Core::Components::Basic::Btn* button)
    : AdmPane(app,
              [weak = std::weak_ptr<Core::UI::UITask>(task)] {
                  // A weak pointer keeps the pane from prolonging the task's life; a task that is
                  // gone counts as not running.
                  const auto held = weak.lock();
                  return held && held->state() == Core::UI::UITaskState::running;
              },
              size, scale, button) {
    // Without a task there is no end signal to subscribe to, so the pane counts as finished from
    // the start.
    if (!task) {
        finished = true;
        return;
    }
    finishSubscription = task->onFinish().Subscribe([this] {
        finished = true;
        pass.Dispose();
    });
}

AdmPane::~AdmPane() = default;

bool AdmPane::PlayerIsAdm(const Core::App& app) { return app.admRights && app.admRights->isAdm(); }

bool AdmPane::shows() const {
    return !finished && rights && rights->isAdm() && hostRunning && hostRunning() && !AdmPopupMark::anyOpen();
}

void AdmPane::SetExpanded(bool expanded) {
    if (isExpanded == expanded) return;
    isExpanded = expanded;
    Platform::PlayerPrefs::SetInt(expandedPrefsKey, expanded ? 1 : 0);
    Platform::PlayerPrefs::Save();
}

float AdmPane::Scale() const {
    // A given scale wins only if positive. Otherwise it follows the screen height but never drops
    // below 1: a height of 1440 gives 2, a height of 540 gives 1.
    if (guiScale && *guiScale > 0) return *guiScale;
    return std::max(1.0f, float(Platform::Screen::height()) / 720.0f);
}

void AdmPane::CountFrame() {
    // Unscaled time keeps the rate right when game time is slowed or paused. Four passes of 0.25 s
    // reach 1 s and give 4 FPS; until the next full second that figure stays.
    timeDeltaSum += Platform::Time::unscaledDeltaTime();
    ++timeDeltaIterations;
    if (timeDeltaSum < 1) return;
    lastFps = float(timeDeltaIterations) / timeDeltaSum;
    timeDeltaSum = 0;
    timeDeltaIterations = 0;
}

void AdmPane::ShowOpenButton(bool show) {
    if (auto* button = openBtn.Get(); button && button->gameObject().activeSelf() != show)
        button->gameObject().SetActive(show);
}

bool AdmPane::StartGui() {
    // Counted before any early return, so the rate stays current while the pane is hidden or
    // collapsed.
    CountFrame();
    paneOpen = false;
    if (!shows()) {
        ShowOpenButton(false);
        return false;
    }
    ShowOpenButton(!isExpanded);
    // With an open button of its own the collapsed pane is that button alone.
    if (!isExpanded && openBtn) return false;
    const float scale = Scale();
    Platform::GuiPaneOptions options;
    options.position = {corner.x * scale, corner.y * scale};
    options.size = isExpanded ? Platform::Vector2{fullSize.x * scale, fullSize.y * scale}
                              : Platform::Vector2{collapsedSize.x * scale, collapsedSize.y * scale};
    options.scale = scale;
    options.background = bgColor;
    Platform::Gui::BeginPane(title, options);
    paneOpen = true;
    if (!isExpanded) {
        if (Platform::Gui::Button("Adm")) SetExpanded(true);
        // The caller gets false and draws nothing more, so the collapsed pane is closed here; a
        // press on its button expands it from the next pass.
        EndGui();
        return false;
    }
    // Only the next pass is collapsed: this one still returns true, so the host's controls are
    // drawn once more.
    if (Platform::Gui::Button("Hide")) SetExpanded(false);
    Platform::Gui::SameLine();
    char figure[32];
    std::snprintf(figure, sizeof figure, "FPS %.1f", double(lastFps));
    Platform::Gui::Text(figure);
    return true;
}

void AdmPane::EndGui() {
    // Makes a second call harmless, for instance when a host's control has already closed the
    // pane.
    if (!paneOpen) return;
    paneOpen = false;
    Platform::Gui::EndPane();
}

void AdmPane::DrawEachPass(std::function<void()> hostControls) {
    if (finished) return;
    // The weak pointer to life lets the pass notice that a control has destroyed the pane, after
    // which this must not be touched.
    pass = Platform::GuiPass::Add([this, controls = std::move(hostControls), alive = std::weak_ptr<bool>(life)] {
        const bool expanded = StartGui();
        // Copied to a local because the member cannot be read once the pane is gone, yet an opened
        // GUI pane still has to be closed.
        const bool opened = paneOpen;
        // A developer control that fails is told in the log, not carried into the frame
        // loop; one that ends the host (and this pane) still leaves the pane closed.
        try {
            if (expanded && controls) controls();
        } catch (const std::exception& error) {
            Platform::LogWrite(Platform::LogLevel::error, "AdmPane", std::string("A developer control failed: ") + error.what());
        }
        if (!alive.expired()) {
            EndGui();
        } else if (opened) {
            Platform::Gui::EndPane();
        }
    });
}

}  // namespace View::Adm
