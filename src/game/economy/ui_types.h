/*
 * Forward declarations that let headers name UI classes without including them.
 */
#pragma once

namespace sidestreet::ui {
class Image;
class ScrollView;
class Text;
} // namespace sidestreet::ui
