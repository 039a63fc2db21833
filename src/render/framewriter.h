#pragma once

#include <QString>
#include <QStringList>
#include <QByteArray>
#include <cstdint>
#include <memory>

namespace velkon {

enum class TFrameFormat { Png, Webp };

struct TFrameSinkOptions {
    TFrameFormat Format = TFrameFormat::Png;
    QString OutDir;      // made (with its parents) when missing
    QString Name;        // the animation is <Name>.webp; PNG frames are frame_00000.png ...
    int Fps = 30;        // the animation's frame timing
    int Quality = -1;    // -1: lossless; 0..100: lossy WebP quality
    // How many frames the run makes at most: every PNG name of the run is as
    // wide as the last one needs (at least 5 digits). 0: not known, 5 digits.
    int64_t Frames = 0;
    // Entries of OutDir that have a name this run writes are replaced; without
    // it the run refuses to start while any of them is there.
    bool Overwrite = false;
};

// Where rendered frames go, in order. Nothing half-written ever stays on disk:
// every file is written whole through a temporary and a rename, and a run that
// is cancelled (or dropped without Finish) removes the files it created and
// the folders it made. A file of the user's that the run replaces (Overwrite)
// is replaced only at Finish: the new content waits in a hidden temporary
// beside it, so a run that fails or is cancelled leaves it as it was.
// Temporaries of runs that were killed are removed by the next run into the
// folder (RemoveStaleTemporaries), as the editor's saves do.
class TFrameSink {
public:
    static std::unique_ptr<TFrameSink> Create(const TFrameSinkOptions& options);
    virtual ~TFrameSink();
    TFrameSink(const TFrameSink&) = delete;
    TFrameSink& operator=(const TFrameSink&) = delete;

    // rgba: width*height*4 bytes, top row first. Every frame of a run has the
    // size of the first. Returns false with *error set on failure.
    virtual bool Add(const uint8_t* rgba, int width, int height, QString* error) = 0;
    // Writes what is still due (the animation) and commits the run; Paths()
    // then lists the written files.
    virtual bool Finish(QString* error) = 0;
    // Removes the files this run created (also after Finish), its waiting
    // temporaries and the folders it made; files it was to replace stay as
    // they were (after Finish they hold the run's frames).
    virtual void Cancel() = 0;
    virtual QStringList Paths() const = 0;

    // The entries of OutDir (files, links or folders) that have a name this
    // run writes, in name order; empty when there are none or OutDir is missing.
    virtual QStringList Existing() const = 0;
    // Checks the output before anything is written: without Overwrite any
    // entry Existing lists refuses the run; with it a link or a folder among
    // them does (nothing is ever written through a link or over a folder).
    // False with *error naming the entry. The first Add checks it too.
    virtual bool Check(QString* error) const = 0;

protected:
    TFrameSink() = default;
};

// A PNG file's bytes of an RGBA image, top row first; empty on failure.
QByteArray EncodePng(const uint8_t* rgba, int width, int height);

// An animated WebP built in memory, frame by frame (libwebp's WebPAnimEncoder).
class TWebpAnimation {
public:
    // quality -1: lossless; 0..100: lossy.
    TWebpAnimation(int width, int height, int quality);
    ~TWebpAnimation();
    TWebpAnimation(const TWebpAnimation&) = delete;
    TWebpAnimation& operator=(const TWebpAnimation&) = delete;

    // Adds a frame shown from timeMs on (ascending times). False with *error on failure.
    bool Add(const uint8_t* rgba, int timeMs, QString* error);
    // The whole file; endMs is when the last frame ends. Empty with *error on failure.
    QByteArray Assemble(int endMs, QString* error);

    // The largest side a WebP can have.
    static constexpr int MaxSide = 16383;

private:
    struct TData;
    std::unique_ptr<TData> d_;
};

// The file name of PNG frame k: frame_00000.png, frame_00001.png ..., its
// number padded to digits (at least 5).
QString PngFrameName(int64_t k, int digits = 5);
// The digits of every PNG name of a run of at most frames frames: as many as
// its last frame's number needs, at least 5.
int PngNameDigits(int64_t frames);

} // namespace velkon
