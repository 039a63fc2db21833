#pragma once

#include "edit/undo/changes.h"
#include "edit/undo/undobuffer.h"
#include "model/scene.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velkon {

class TErrorLog;
class TImagesItem;

// One point of the keyframe tools; index -1 is the common origin.
struct TToolPoint {
    double X = 0, Y = 0;          // target pixels
    uint32_t Color = 0x01010101;  // 0x00BBGGRR; 0x01010101: not drawn
    double Param = 0;             // curve t, ellipse angle or joint angle
    TImagesItem* Layer = nullptr; // bone points: the layer the point belongs to
    double Length = 0;            // bone points: length of the bone to the previous point
    double AngleOffset = 0;       // bone points: bone direction minus the layer's angle at set-up
};

// Window-pixel rectangle.
struct TRectI {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TRectI&) const = default;
};

// Everything the editor knows besides the scene: the view, the tool points
// and the common origin, the keyframe panel's position. Panels and the canvas
// hold a reference to the one instance and change it through core operations.
// What the canvas's tool points are for while the path tools are on.
enum class TToolMode {
    None,      // no tool: the points are not shown
    Curve,     // a Bezier curve through four points
    Ellipse,   // an ellipse or circle
    Transpose, // the point a selection's commands are moved to
    Bone,      // moving a layer with its bones
};

// The switches the user sets and the panels and the tool bar mirror: how
// editing behaves, not what is being edited.
struct TEditorOptions {
    // A selected layer brings its whole sub-tree into the selection (group editing).
    bool SelectSubtree = true;
    bool GroupEditing = false; // set together with SelectSubtree by the group-editing key
    // A child moves with a drag only when its topmost ancestor is selected.
    bool ChildrenFollowParent = true;
    bool MarqueeNext = false; // the next drag on the canvas draws a selection box
    // Keyframe editing: the animation whose first track holds the keys
    // (0 Base, 1..3 Touch1..Touch3), the duration new keys get (the user's
    // decimal form), the sweep direction and rotation of the path tools.
    int32_t KeyframeAnimation = 0;
    QString AutoDuration = QStringLiteral("1");
    bool InverseSweep = false;
    bool AutoRotate = false;
    int32_t CommandListTab = 1; // the command list's shown tab (1..3)
};

class TEditorState {
public:
    explicit TEditorState(TScene& scene) : Scene(scene) { ToolPoint(-1) = {512, 384, 0x0000FF, 0, nullptr}; }

    TScene& Scene;

    // View.
    double Zoom = 1.0; // 0.5 .. 2.0
    int32_t FrameOffsetX = 0, FrameOffsetY = 0;
    int32_t CanvasWidth = 1024, CanvasHeight = 768;
    int32_t TargetWidth = 1024, TargetHeight = 768;
    TRectI SelectionBounds; // window pixels, from UpdateCornersAndSelectionBounds before each redraw

    // Tool points: index -1 is the common origin, 0 carries no point, 1..ToolCount the tool's points.
    static constexpr int MaxToolPoints = 1024;
    TToolPoint& ToolPoint(int index) { return toolPoints_.at(index + 1); }
    const TToolPoint& ToolPoint(int index) const { return toolPoints_.at(index + 1); }
    int32_t ToolCount = 0;
    int32_t GrabbedPoint = 0;
    TToolMode ToolMode = TToolMode::None;

    // Keyframe panel state that undo snapshots carry.
    int32_t KeyFrameIndex = 0;
    int32_t KeyFrameColCount = 0;
    int32_t KeyFrameCol = 0;
    bool KeyframeMode = false; // keyframe editing mode is on
    bool BoneMode = false;
    bool KeyframePlaying = false; // a keyframe plays
    bool Scrubbing = false;       // the time scrubber shows a moment of the playback, not the edited state
    // Keyframe stores: whether the members still show what was last applied
    // or stored, and whether this run of changes has its store step already.
    // Every undo step of another kind clears both (see TUndoBuffer::Record),
    // and every change of a layer's geometry, the bone chain or the common
    // origin on the canvas clears the first (it records no step of its own).
    bool KeyframePoseClean = false;
    bool KeyframeStoreRecorded = false;

    // Selection (recompute selection keeps these).
    // The selected indices of the last selection seen, in list order; empty
    // optional after a reset, so that the next selection counts as new.
    std::optional<std::vector<int32_t>> SelectionSignature;
    TRectI SceneSelectionBounds; // unrotated bounds of the selected layers, target pixels

    TEditorOptions Options;

    // Where undo steps and notices are shown; null shows nothing.
    TErrorLog* Log = nullptr;
    // The undo ring.
    TUndoBuffer Undo{*this};

    // The layer the panels last reported; reset to make them refresh.
    const TImagesItem* LastReportedLayer = nullptr;
    // Every change the editing core makes is announced here.
    TChangeChannel Changes;

private:
    std::array<TToolPoint, MaxToolPoints + 2> toolPoints_{};
};

} // namespace velkon
