#pragma once

#include "engine/commandload.h"
#include "render/framewriter.h"
#include "render/renderjob.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <atomic>
#include <cstdint>
#include <functional>

namespace velkon {

class TErrorLog;
class TScene;

// What `velkon render` was asked to do.
struct TRenderCommandOptions {
    QString ProjectPath, OutDir;
    TFrameFormat Format = TFrameFormat::Png;
    int Quality = -1; // WebP only; -1: lossless
    bool Overwrite = false; // files of OUTDIR with the run's names are replaced
    TRenderJobOptions Job;
};

// `velkon render PROJECT.VKP OUTDIR ...`: loads the project and writes its
// playback as PNG frames or one animated WebP, with no display.
class TRenderCommand {
public:
    using TLoader = TCommandLoader;

    // Reads the arguments after "render"; returns the problem, or an empty text.
    static QString ParseArgs(const QStringList& args, TRenderCommandOptions& options);
    static QString Usage();

    // The largest side of a frame, and the most pixels a frame may have
    // (8192x4096): a run then stays within about 2 GB of memory whatever the
    // format. A lossless WebP of a busy picture costs the most, about 55
    // bytes a pixel (the encoder's canvases and candidates, the frame, the
    // framebuffer); PNG about 13.
    static constexpr int MaxSide = 16384;
    static constexpr int64_t MaxPixels = int64_t{8192} * 4096;

    // The whole command. Exit code 0 when every frame was written, 1 when the
    // project could not be read or a frame could not be written (nothing of
    // the run stays then), 2 for wrong usage. progress: print a progress line.
    // Without --overwrite a run whose OUTDIR holds a file it would write is
    // refused (1) before anything is written. stop: set (by a signal) to end
    // the run as a failure does.
    static int Main(const QStringList& args, const TLoader& loader, QTextStream& err, bool progress,
                    const std::atomic<bool>* stop = nullptr);
};

} // namespace velkon
