/*
 * Paints a car by drawing: a canvas holds the body colour, vinyls and damage marks, and a camera
 * records it into a texture that the body materials wear. Create_Livery must come first, since the
 * other canvas methods use the handles it fills, and SetBodyMeshes before the colours, which go to
 * the meshes it lists. A change is drawn while the camera is on; the routine from
 * disable_livery_cam switches it off after a short wait.
 */
#include "game/car/looks/livery.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/car/car.h"
#include "game/common/vinyls.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

constexpr Vec3 kCanvasPosition{0, -200, 0};
constexpr float kCanvasScalePerVinylScale = 0.25f;

template <class Edit>
void EditMaterials(const std::vector<Handle<MeshRenderer>>& meshes, std::string_view named, Edit edit) {
    for (const Handle<MeshRenderer>& mesh : meshes) {
        if (mesh) mesh->ForMaterialsNamed(named, edit);
    }
}

} // namespace

// The canvas takes the target as it stands now, so one set while the camera is on has no effect
// until it is next enabled.
void LiveryCamera::OnEnable() {
    canvas->target = target;
}

void LiveryCamera::OnDisable() {
    if (canvas) canvas->target = nullptr;
}

// The old canvas goes first, while its handle still leads to it. The new texture is not on the
// body yet: SetBodyColor hands it to the materials, so that must follow.
void Livery::Create_Livery() {
    DestroyCanvas();
    const int texels = car_.AI ? 1024 : 2048;
    render_texture = std::make_shared<RenderTexture>(texels, texels);

    const Node& root = World::Instantiate(livery_canvas_prefab, {.position = kCanvasPosition});
    livery_canvas = root.At("Canvas").Require<ui::Canvas>();
    livery_cam = root.At("Camera").Require<LiveryCamera>();
    livery_cam->target = render_texture;
    // CopyMark uses the width for both axes: on a canvas 1000 wide, a texture coordinate of 0.25
    // lies 250 units along either one.
    size = livery_canvas->Size().x;
}

void Livery::DestroyCanvas() {
    if (livery_canvas) livery_canvas->node().parent()->Destroy();
}

// Starts the list afresh, so it can run again after the model is replaced. It looks at the model's
// children, grandchildren and great-grandchildren, but not at the model's own node.
void Livery::SetBodyMeshes() {
    body_meshes.clear();
    if (auto* low_detail = car_.rig.LOD->Get<MeshRenderer>()) body_meshes.push_back(low_detail);
    CollectMeshes(*car_.rig.Model, 3);
}

void Livery::CollectMeshes(const Node& parent, int levels) {
    for (const Node* child : parent.Children()) {
        if (auto* mesh = child->Get<MeshRenderer>()) body_meshes.push_back(mesh);
        if (levels > 1) CollectMeshes(*child, levels - 1);
    }
}

// The paint goes into the picture, not the material: MainColor is set to white, and the colour
// reaches the body through the livery texture.
void Livery::SetBodyColor(Color color, Color chameleon) {
    enable_livery_cam();
    livery_canvas->node().At("color").Require<ui::Image>().color = color;
    EditMaterials(body_meshes, "Body", [&](Material& paint) {
        paint.SetColor("MainColor", kWhite);
        paint.SetColor("Chameleon", chameleon);
        paint.SetTexture("Livery", render_texture);
    });
    car_.Start(disable_livery_cam());
}

void Livery::SetBodyNeon(Color color) {
    EditMaterials(body_meshes, "Neon", [&](Material& neon) { neon.SetColor("NeonColor", color * 3); });
    car_.Start(disable_livery_cam());
}

void Livery::SetBodyOcclusion(float intensity) {
    EditMaterials(body_meshes, "Body", [&](Material& paint) { paint.SetFloat("_OcclusionStrength", intensity); });
}

bool Livery::AddVinyl(int index, int category, Vec2 uv, float rotation, float scale, Color color, int mirrored,
                      bool edit_mode) {
    const std::vector<Sprite>* set = vinyl_manager->SetOf(category);
    // Checked before anything is copied. A category without a set passes, and its mark keeps the
    // sprite that it was copied with.
    if (set && (index < 0 || index >= std::ssize(*set))) return false;

    const auto add = [&](std::string name, Vec2 centre, float flip) -> Node& {
        const float side = kCanvasScalePerVinylScale * scale;
        Node& vinyl = CopyMark(VinylContainer(), centre, {side * flip, side, 1}, rotation * flip);
        vinyl.SetName(std::move(name));
        ui::Image& image = vinyl.Require<ui::Image>();
        if (set) image.sprite = (*set)[index];
        image.color = color;
        return vinyl;
    };
    const std::string name = "Vinyl" + std::to_string(index);
    current_vinyl = add(name, uv, 1);
    // With uv.x at 0.3 and an offset of 0.1, the twin's centre is at 0.8. The flip negates its
    // width and rotation, so 30 degrees becomes -30.
    mirrored_vinyl = mirrored == 1 ? &add(name + "Mirror", {1 - uv.x + uv_X_offset, uv.y}, -1) : nullptr;

    // Edit mode leaves the camera on; the caller has to end it with disable_livery_cam.
    if (edit_mode) {
        enable_livery_cam();
    } else if (mirrored_vinyl) {
        ui::ReparentInPlace(*mirrored_vinyl, *current_vinyl);
    }
    return true;
}

// The vinyls are added to those already on the canvas, so a second call needs a blank canvas first
// if it is to replace them.
std::vector<CarRecords::vinyl_data> Livery::ShowVinyls(std::span<const CarRecords::vinyl_data> vinyls) {
    std::vector<CarRecords::vinyl_data> shown;
    if (vinyls.empty()) return shown;
    enable_livery_cam();
    for (const Car::vinyl_data& vinyl : vinyls) {
        if (AddVinyl(vinyl.v_index, vinyl.v_category, vinyl.v_pos, vinyl.v_rot, vinyl.v_scale,
                     Data_Converter::Decode(vinyl.v_color), vinyl.v_mirrored, false)) {
            shown.push_back(vinyl);
        }
    }
    car_.Start(disable_livery_cam());
    return shown;
}

// Slots without a category name are skipped and the gaps close: slots 0 and 3 become entries 0 and
// 1. `carData` must hold a value by the end, or value() throws.
void Livery::LoadVinyls() {
    const CarKeys keys = car_.keys();
    std::vector<CarRecords::vinyl_data> saved;
    for (int slot = 0; slot < CarKeys::kVinylSlots; ++slot) {
        const std::string set_name = SaveBridge::GetStringOP(keys.VinylCategory(slot), "");
        if (set_name.empty()) continue;
        saved.push_back(
            {.v_index = SaveBridge::GetIntOP(keys.VinylIndex(slot), 0),
             .v_category = Vinyls::CategoryOf(set_name),
             .v_pos = SoundLook(SaveBridge::GetVector2OP(keys.VinylPos(slot))),
             .v_scale = SoundLook(SaveBridge::GetFloatOP(keys.VinylScale(slot), 0)),
             .v_rot = SoundLook(SaveBridge::GetFloatOP(keys.VinylRot(slot), 0)),
             .v_mirrored = SaveBridge::GetIntOP(keys.VinylMirrored(slot), 0),
             .v_color = Data_Converter::Encode(SoundLook(SaveBridge::GetVector3OP(keys.VinylColor(slot), {})))});
    }
    // Others are sent only what this car shows: a vinyl that a stale save names no sprite for stays off both, and a
    // damaged number is read alike for both.
    vinyls_data = ShowVinyls(saved);
    car_.looks.carData.value().vinyls = vinyls_data;
}

void Livery::Create_Damage_Mark(float u, float v) {
    enable_livery_cam();
    CopyMark(livery_canvas->node(), {u, v}, Vec3{2}, 0);
    car_.Start(disable_livery_cam());
}

// The scale, place and rotation are set before the copy is switched on, so it does not appear at
// the template's place.
Node& Livery::CopyMark(Node& parent, Vec2 uv, Vec3 scale, float rotation) const {
    Node& mark = livery_canvas->node().At("damage").Copy(&parent);
    mark.SetLocalScale(scale);
    ui::SetAnchoredPosition(mark, uv * size);
    ui::SetRotation(mark, rotation);
    mark.SetActive(true);
    return mark;
}

void Livery::enable_livery_cam() {
    livery_canvas->node().SetActive(true);
    livery_cam->node().SetActive(true);
}

// The lambda captures nothing and takes the nodes as parameters, which live in the coroutine's
// frame; captures would die with the lambda itself. The handles are tested after the wait, as the
// canvas may have been destroyed meanwhile.
Routine Livery::disable_livery_cam() {
    // The routine holds the canvas itself rather than this object: the garage runs it too, and may swap the car.
    return [](Handle<Node> canvas, Handle<Node> camera) -> Routine {
        co_await Seconds{0.1f};
        if (canvas) canvas->SetActive(false);
        if (camera) camera->SetActive(false);
    }(livery_canvas->node(), livery_cam->node());
}

void Livery::CreateMeshColliders() {
    car_.rig.carRigidBody->SetKinematic(true);
    car_.node().At("Collider").SetActive(false);
    for (const Handle<MeshRenderer>& mesh : body_meshes) {
        // The low-detail mesh gets no collider, and a mesh that has one already is passed over, so
        // a repeated call adds no second one.
        if (!mesh || car_.rig.LOD == &mesh->node() || mesh->node().Get<MeshCollider>()) continue;
        mesh->node().Add<MeshCollider>(mesh->mesh);
    }
}

void Livery::RemoveMeshColliders() {
    car_.node().At("Collider").SetActive(true);
    for (const Handle<MeshRenderer>& mesh : body_meshes) {
        if (auto* collider = mesh ? mesh->node().Get<MeshCollider>() : nullptr) collider->Destroy();
    }
}

Node& Livery::VinylContainer() const {
    return livery_canvas->node().At("vinyls");
}

} // namespace sidestreet
