/*
 * Forward declarations that let the garage headers name these types in handles and references
 * without their definitions.
 */
#pragma once

namespace sidestreet {

class Car;
class CarKeys;
class Menu;
class MeshRenderer;
class Node;
class Vinyls;

namespace ui {
class Button;
class Group;
class Image;
class Polyline;
class ScrollView;
class Slider;
class Text;
class TextField;
} // namespace ui

} // namespace sidestreet
