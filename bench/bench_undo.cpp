// Undo ring cost on a large scene: one recorded step, the memory of 255 steps
// that each move one layer (next to a naive deep copy of every layer), one
// undo or redo, and the undo and redo of a layer delete.
#include "edit/undo/editorstate.h"
#include "edit/layers/layerops.h"
#include "edit/undo/undobuffer.h"
#include "model/errorlog.h"
#include "model/scripteddialogs.h"
#include "generator/cpuclock.h"
#include "generator/generator.h"
#include "model/scene.h"

#include <QString>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>
#include "generator/size.h"

using namespace velkon;
using bench::CpuMs;

namespace {

constexpr int kLayers = bench::Sized(2000, 20);
constexpr int kCommands = bench::Sized(120000, 600);

size_t HeapInUse() {
    return mallinfo2().uordblks;
}


} // namespace

int main() {
    const size_t heap0 = HeapInUse();
    TScene scene;
    bench::TGenOptions options;
    options.Layers = kLayers;
    options.Commands = kCommands;
    bench::GenerateScene(scene, options);
    const size_t sceneBytes = HeapInUse() - heap0;
    TEditorState state(scene);

    // Reference: the deep copy of every layer that a naive ring makes per step.
    double naiveMs = 1e9;
    size_t naiveBytes = 0;
    for (int round = 0; round < 3; ++round) {
        const size_t before = HeapInUse();
        const double t0 = CpuMs();
        std::vector<std::pair<QString, std::unique_ptr<TImagesItem>>> copy;
        copy.reserve(scene.Layers.Count());
        for (int i = 0; i < scene.Layers.Count(); ++i)
            copy.emplace_back(scene.Layers.Name(i), scene.Layers.At(i)->Clone());
        naiveMs = std::min(naiveMs, CpuMs() - t0);
        naiveBytes = HeapInUse() - before;
    }

    // Ours: 255 steps, each moving one layer.
    state.Undo.Record(-TUndoBuffer::kindMouseMove); // the first step copies the scene once
    const size_t ringStart = HeapInUse();
    std::vector<double> steps;
    for (int s = 1; s < TUndoBuffer::SlotCount; ++s) {
        scene.Layers.At((s * 37) % kLayers)->Left += 1;
        const double t0 = CpuMs();
        state.Undo.Record(-TUndoBuffer::kindMouseMove);
        steps.push_back(CpuMs() - t0);
    }
    const size_t ringBytes = HeapInUse() - heap0 - sceneBytes;
    (void)ringStart;
    std::sort(steps.begin(), steps.end());
    const double median = steps[steps.size() / 2];

    const double worst = steps.back();

    // Undo and redo of single steps: twenty back, twenty forward.
    std::vector<double> restores;
    for (int i = 0; i < 20; ++i) {
        const double t0 = CpuMs();
        state.Undo.Undo();
        restores.push_back(CpuMs() - t0);
    }
    for (int i = 0; i < 20; ++i) {
        const double t0 = CpuMs();
        state.Undo.Redo();
        restores.push_back(CpuMs() - t0);
    }
    std::sort(restores.begin(), restores.end());
    const double restoreMedian = restores[restores.size() / 2];
    const double restoreWorst = restores.back();

    // The step after a restore must find the restored tracks equal without reading them again.
    scene.Layers.At(0)->Left += 1;
    const double a0 = CpuMs();
    state.Undo.Record(-TUndoBuffer::kindMouseMove);
    const double afterUndoMs = CpuMs() - a0;

    // A layer delete (with the commands naming it), its undo and its redo.
    TErrorLog log;
    TScriptedDialogs dialogs;
    dialogs.DefaultYesNo = true;
    for (const auto& [name, layer] : scene.Layers)
        layer->Selected = false;
    TImagesItem* victim = scene.Layers.At(kLayers / 2);
    victim->Selected = true;
    const double d0 = CpuMs();
    DeleteSelected(state, dialogs, log, {TLayerRow{-1, victim}});
    const double deleteMs = CpuMs() - d0;
    const double du0 = CpuMs();
    state.Undo.Undo();
    const double deleteUndoMs = CpuMs() - du0;
    const double dr0 = CpuMs();
    state.Undo.Redo();
    const double deleteRedoMs = CpuMs() - dr0;
    const double deleteRestoreMs = std::max(deleteUndoMs, deleteRedoMs);

    const double mb = 1024.0 * 1024.0;
    const double naiveRingMb = naiveBytes * double(TUndoBuffer::SlotCount) / mb;
    // Goal lines: ours vs reference = ours / reference.
    std::printf("undo_step: %.3f ms vs %.3f ms = %.4fx\n", median, naiveMs, median / naiveMs);
    std::printf("undo_step_goal: %.3f ms vs 0.500 ms = %.2fx\n", median, median / 0.5);
    std::printf("undo_ring_memory: %.1f MB vs %.1f MB = %.3fx\n", ringBytes / mb, sceneBytes / mb,
                double(ringBytes) / double(sceneBytes));
    std::printf("undo_ring_memory_naive: %.1f MB vs %.1f MB = %.4fx\n", ringBytes / mb, naiveRingMb,
                ringBytes / mb / naiveRingMb);
    std::printf("undo_restore: %.3f ms vs 5.000 ms = %.2fx\n", restoreWorst, restoreWorst / 5.0);
    std::printf("undo_restore_delete: %.3f ms vs 5.000 ms = %.2fx\n", deleteRestoreMs, deleteRestoreMs / 5.0);
    std::printf(
        "# undo_step: median CPU time of 254 steps vs one naive deep copy of every layer; best %.3f ms, "
        "worst %.3f ms\n",
        steps.front(), worst);
    std::printf("# undo_step_goal: a recorded step should take at most 0.5 ms (ratio <= 1)\n");
    std::printf(
        "# undo_ring_memory: 255 steps that each move one layer vs the scene's own memory (goal <= 1x);"
        " the naive line assumes 255 deep copies (one measured, %.1f MB)\n",
        naiveBytes / mb);
    std::printf(
        "# undo_restore: the slowest of 20 undos and 20 redos (%d layers, %d commands), goal <= 5 ms; "
        "median %.3f ms; the step after them %.3f ms\n",
        kLayers, kCommands, restoreMedian, afterUndoMs);
    std::printf(
        "# undo_restore_delete: the slower of the undo (%.3f ms) and redo (%.3f ms) of a layer delete "
        "(the delete itself %.3f ms), goal <= 5 ms\n",
        deleteUndoMs, deleteRedoMs, deleteMs);
    return 0;
}
