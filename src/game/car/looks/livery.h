#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/world.h"
#include "game/car/fwd.h"
#include "game/car/looks/car_data.h"

namespace sidestreet {

/// While it is switched on, its canvas is recorded into its texture. The texture keeps the last picture afterwards.
class LiveryCamera final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Handle<ui::Canvas> canvas;
    std::shared_ptr<RenderTexture> target;
};

/// The paint and the vinyls: a canvas of the car's own, drawn into the texture that its body wears.
class Livery {
public:
    explicit Livery(Car& car) : car_(car) {}

    /// Replaces any earlier canvas.
    void Create_Livery();
    void DestroyCanvas();
    void SetBodyMeshes();

    void SetBodyColor(Color color, Color chameleon);
    void SetBodyNeon(Color color);
    void SetBodyOcclusion(float intensity);

    /// False, with nothing added, when the category's set has no such sprite. Outside edit mode the twin becomes the
    /// vinyl's first child.
    bool AddVinyl(int index, int category, Vec2 uv, float rotation, float scale, Color color, int mirrored,
                  bool edit_mode);
    /// Adds them all and takes the picture. Returns those that it could add.
    std::vector<CarRecords::vinyl_data> ShowVinyls(std::span<const CarRecords::vinyl_data> vinyls);
    void LoadVinyls();
    void Create_Damage_Mark(float u, float v);

    void enable_livery_cam();
    Routine disable_livery_cam();

    void CreateMeshColliders();
    void RemoveMeshColliders();

    /// The canvas's child "vinyls".
    Node& VinylContainer() const;

    Template livery_canvas_prefab;
    Handle<Vinyls> vinyl_manager;
    float uv_X_offset = 0; // of the mirror line

    Handle<ui::Canvas> livery_canvas;
    Handle<LiveryCamera> livery_cam;
    std::shared_ptr<RenderTexture> render_texture;
    float size = 0; // canvas units per texture unit
    std::vector<Handle<MeshRenderer>> body_meshes;
    std::vector<CarRecords::vinyl_data> vinyls_data;
    Handle<Node> current_vinyl, mirrored_vinyl; // the last one added, and its twin if it has one

private:
    void CollectMeshes(const Node& parent, int levels);
    Node& CopyMark(Node& parent, Vec2 uv, Vec3 scale, float rotation) const;

    Car& car_;
};

} // namespace sidestreet
