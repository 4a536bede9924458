/*
 * Builds a hidden notice on a canvas that outlives scene changes, then polls the preferences on
 * each frame and shows or hides the notice to match. AddSaveNotice makes both the nodes and the
 * watcher, and a repeated call finds the watcher and returns. The watcher sits on the canvas and
 * not on the notice, so hiding the notice does not switch off the component that must show it
 * again.
 */
#include "content/art/widgets.h"
#include "content/services/service_screens.h"
#include "engine/scene/world.h"
#include "platform/prefs/preferences.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

/// Shows the notice for as long as the save file cannot be written, over every scene, ad and sheet.
class SaveNotice : public Component {
public:
    void OnFrame() override {
        const bool failing = platform::Preferences::Current().WritesFailing();
        if (notice->active() != failing) notice->SetActive(failing);
    }

    Handle<Node> notice;
};

} // namespace

void AddSaveNotice() {
    if (World::Find<SaveNotice>()) return;
    Node& canvas = CreateCanvas("SaveNotice", service_layers::kSaveNotice);
    canvas.KeepAcrossScenes();
    SaveNotice& watch = canvas.Add<SaveNotice>();

    // The offset clears the banner's height plus 14: a banner 100 high would put it at -114.
    const Place place = At(kTop, {0, -theme::kBannerSize.y - 14}, {640, 64});
    Node& notice = AddShape(canvas, "save_notice", place, theme::kSheet, {.radius = theme::kRadius}).node();
    AddShape(notice, "edge", Fill(), theme::kBad.WithAlpha(0.16f), {.radius = theme::kRadius});
    AddIcon(notice, "sd_card_alert", At(kMidLeft, {18, 0}, {34, 34}), theme::kBad);
    AddLabel(notice, "save_notice_title", "PROGRESS CANNOT BE SAVED", At(kTopLeft, {66, -8}, {560, 26}),
             theme::kHeading.Sized(19).Colored(theme::kBad));
    AddLabel(notice, "save_notice_text", "The disk is full or cannot be written. The game keeps trying.",
             At(kBottomLeft, {66, 8}, {560, 24}), theme::kBody.Sized(17));
    watch.notice = notice;
    notice.SetActive(false);
}

} // namespace sidestreet::content
