#pragma once

#include <vector>

#include "content/cars/bodywork/carving.h"

// The words in which a design lists its lamps, grilles, vents and lines.
namespace sidestreet::content::bodywork {

struct Marking {
    enum class Kind { Fill, Line, Opening };

    Kind kind = Kind::Fill;
    View view = View::Front;
    Outline outline;
    Finish finish;
    float size = 0.0f; // m: a line's width or an opening's depth
    int layer = 1;     // of fills and lines: higher ones cover lower ones
    Finish wall = kPlastic;
};

using Markings = std::vector<Marking>;

Marking Fill(View view, Outline outline, const Finish& finish, int layer = 1);
Marking Line(View view, Outline path, float width, const Finish& finish, int layer = 2);
/// A line round a closed outline.
Marking Frame(View view, const Outline& outline, float width, const Finish& finish, int layer = 2);
Marking Opening(View view, Outline outline, const Finish& floor, float depth = 0.05f, const Finish& wall = kPlastic);
Marking ShutLine(View view, Outline path);

Markings Joined(std::initializer_list<Markings> lists);

/// Carves the openings into `shell`, and adds the fills and lines as they lie on `skin`, the same surface
/// before any carving.
void Apply(Shell& shell, const Shell& skin, const Markings& markings);
/// For bodies seen from afar: the markings laid flat with few corners, and without the small ones.
Markings Coarsened(const Markings& markings);

} // namespace sidestreet::content::bodywork
