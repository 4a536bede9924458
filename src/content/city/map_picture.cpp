#include "content/city/map_picture.h"

#include "content/art/painter.h"
#include "content/city/layout.h"
#include "content/city/plan/polyline.h"

namespace sidestreet::content {

Sprite CityMapPicture() {
    static const Sprite picture = PaintSprite("map", 1024, 1024, [](Painter& painter) {
        painter.Translate(painter.size() / 2.0f).Scale(painter.size() / kCityMapMetres * Vec2{1, -1});
        for (const auto& [a, b, c] : GetCityLayout().drivable)
            painter.Polygon({city::Flatten(a), city::Flatten(b), city::Flatten(c)});
        painter.Fill(Color::Grey(0.6f));
    });
    return picture;
}

} // namespace sidestreet::content
