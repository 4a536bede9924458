#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "game/garage/fwd.h"

namespace sidestreet {

/// The frame of the livery editor: the browser of new vinyls, the list of the car's own, buying and deleting.
class VinylBrowser {
public:
    static constexpr int vinyl_price = 100;    // coins
    static constexpr float kStripStart = -600; // the x of a strip that is not scrolled

    explicit VinylBrowser(Menu& menu) : menu_(menu) {}

    void GoLiveryEditor();
    void Close();
    /// Scrolls the strip that is shown.
    void Step();
    void Tap(const Node& target);

    void OpenVinylsBrowser();
    void GoVinylCategory(const std::string& value);
    void GoMyVinylsList();

    /// Saves the selected vinyl. Only a new one costs anything.
    void BuyVinyl();
    /// Leaves the selected vinyl unsaved, and goes back to the list that it came from.
    void DropVinyl();
    void RemoveVinyl(int index);

    // Set by the scene. Child 0 of a strip is the pattern of its items: a control with a child "vinyl".
    Handle<Vinyls> vinyl_manager;
    Handle<Node> vinyls_browser, vinyls_browser_list;
    Handle<Node> my_vinyls_browser, my_vinyls_browser_list; // its items also have a control "delete"
    std::vector<Handle<ui::Image>> tabs;                    // each on a node named after its set
    Handle<ui::Text> buy_text;

private:
    /// Empty for a name that is not a set's.
    std::span<const Sprite> SetNamed(const std::string& name) const;
    void ResetVinylBrowser();
    void ResetMyVinylsBrowser();
    void ShowLists();

    Menu& menu_;
    std::string vinyl_category;
    bool vinyl_editing = false; // the car's own list is the one in use
};

} // namespace sidestreet
