/*
 * Lets one request at a time reach the sheet; a second one meanwhile, or one without a sheet, gets
 * false.
 */
#include "platform/store/store.h"

#include "engine/scene/world.h"

namespace sidestreet::platform {

void FreeStore::Request(const std::string& product_id, std::function<void(bool)> done) {
    if (asking_ || !sheet_) {
        World::Post([done] { done(false); });
        return;
    }
    asking_ = true;
    sheet_->Ask(product_id, Guard([this, done](bool confirmed) {
                    // Cleared before the answer is posted, so that `done` may start another
                    // request.
                    asking_ = false;
                    World::Post([done, confirmed] { done(confirmed); });
                }));
}

} // namespace sidestreet::platform
