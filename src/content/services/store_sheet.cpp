/*
 * Asks the player to confirm or cancel a purchase, on a canvas built anew for each request. Ask
 * returns once the dialog is up, and the result comes later through the callback: true from
 * CONFIRM, false from CANCEL or Escape. Either button takes down the whole canvas, so no state is
 * kept between requests.
 */
#include "content/art/showpieces.h"
#include "content/services/products.h"
#include "content/services/service_screens.h"
#include "platform/store/store.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

class ThemedStoreSheet final : public platform::StoreSheet {
public:
    void Ask(const std::string& product_id, std::function<void(bool)> answer) override {
        Node& canvas = CreateCanvas("StoreSheet", service_layers::kStoreSheet);
        canvas.KeepAcrossScenes();
        // The outer lambda borrows `canvas` and `answer`, so it may only be called inside Ask. The
        // closures it returns outlive that call, so each holds its own copy of the callback and a
        // handle to the canvas in place of a reference.
        const auto answering = [&canvas, &answer](bool confirmed) {
            return [sheet = Handle<Node>(canvas), answer, confirmed] {
                // The sheet is told to go first, before the callback can open anything else.
                sheet->Destroy();
                answer(confirmed);
            };
        };

        const Product product = DescribeProduct(product_id);
        const Dialog dialog = AddDialog(canvas, "store", "STORE", "shopping_cart", {560, 560});
        AddShowpiece(dialog.body, At(kTop, {0, -12}, {400, 200}), product.picture, product.color);
        AddLabel(dialog.body, "product_title", product.title, TopStrip(222, 46), theme::kTitle.Centered());
        AddLabel(dialog.body, "product_description", product.description, TopStrip(268, 28), theme::kBody.Centered());

        Node& notice = AddShape(dialog.body, "notice", BottomStrip(8, 48), theme::kGood.WithAlpha(0.12f),
                                {.radius = theme::kRadius})
                           .node();
        AddIcon(notice, "verified_user", At(kMidLeft, {18, 0}, {26, 26}), theme::kGood);
        AddLabel(notice, "store_notice", "No money is taken. This purchase is free.", Fill(52, 0, 16, 0),
                 theme::kValue.Sized(19).Centered().Colored(theme::kGood));

        AddButton(dialog.buttons, {"CancelPurchase", answering(false)}, "CANCEL", "close", Sized({230, 56})).shortcut =
            Key::kEscape;
        AddButton(dialog.buttons, {"ConfirmPurchase", answering(true)}, "CONFIRM", "check", Sized({230, 56}),
                  Look::kPrimary);
        dialog.root.SetActive(true);
    }
};

} // namespace

std::unique_ptr<platform::StoreSheet> MakeStoreSheet() {
    return std::make_unique<ThemedStoreSheet>();
}

} // namespace sidestreet::content
