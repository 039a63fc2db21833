// `velkon render` as a program: run with no DISPLAY, its exit codes, the
// frames it writes and their times, the WebP, and nothing left on failure.
#include "fixtures.h"

#include "render/framewriter.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <webp/decode.h>
#include <webp/demux.h>

using namespace velkon;
using namespace velkon::test;

namespace {

struct TResult {
    int Code = -1;
    QString Out, Err;
};

#ifdef VELKON_CLI
TResult Velkon(const QStringList& args, const char* lang = "en_US.UTF-8") {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY"); // no X server for the renderer
    env.remove("WAYLAND_DISPLAY");
    // The messages below are checked in English; the Hungarian ones in tests/cli.
    env.remove("LANGUAGE");
    env.remove("LC_ALL");
    env.insert("LANG", lang);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VELKON_CLI), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
TResult Render(const QStringList& args) { return Velkon(QStringList{"render"} + args); }
#endif

// Mover goes from (20, 80) to (440, 80) in a second; nothing else runs, so
// the playback stops by itself at 1000 ms and the layers go back.
class RenderCli : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString project, out;

    void SetUp() override {
#ifndef VELKON_CLI
        GTEST_SKIP() << "the velkon command line is not built";
#endif
        TFixtureLayer mover{"Mover", "quad.png", 20, 80, 80, 40};
        mover.Commands = {"1:1:440:80:1"};
        TFixtureLayer button{"Button", "glass.png", 200, 250, 80, 40};
        button.Commands = {"4:1:200:50:1"};
        project = WriteFixtureProject(dir.path(), "Scene", {mover, button});
        out = dir.filePath("out");
    }

    TFrame Frame(int k) const {
        TFrame f;
        EXPECT_TRUE(ReadPngFrame(QDir(out).filePath(PngFrameName(k)), f)) << k;
        return f;
    }
    static TFrame At(const QString& project, int32_t time, const QList<QPair<QString, int32_t>>& touches = {}) {
        TFrame f;
        QString error;
        EXPECT_TRUE(RenderAt(project, time, touches, f, &error)) << error.toStdString();
        return f;
    }
};

// The compression of each frame of an animated WebP: 1 lossy, 2 lossless.
std::vector<int> FrameFormats(const QByteArray& bytes) {
    std::vector<int> formats;
    WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())};
    WebPDemuxer* demux = WebPDemux(&data);
    if (!demux) return formats;
    WebPIterator it;
    if (WebPDemuxGetFrame(demux, 1, &it)) {
        do {
            WebPBitstreamFeatures features;
            if (WebPGetFeatures(it.fragment.bytes, it.fragment.size, &features) == VP8_STATUS_OK)
                formats.push_back(features.format);
        } while (WebPDemuxNextFrame(&it));
        WebPDemuxReleaseIterator(&it);
    }
    WebPDemuxDelete(demux);
    return formats;
}

} // namespace

#ifdef VELKON_CLI

TEST_F(RenderCli, DefaultsRenderUntilTheSceneStopsAt30Fps) {
    const TResult r = Render({project, out});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    // 0, 33, 67, ... 1000: 31 frames; the one at the stop shows the scene as
    // the editor shows it after playback, the layers back where they were.
    QStringList expected;
    for (int k = 0; k <= 30; ++k) expected << PngFrameName(k);
    EXPECT_EQ(Entries(out), expected);
    const TFrame first = Frame(0), middle = Frame(15), last = Frame(30);
    EXPECT_EQ(first.Width, 512);
    EXPECT_EQ(first.Height, 384);
    EXPECT_NE(middle.Rgba, first.Rgba);
    EXPECT_EQ(last.Rgba, first.Rgba);
    // Not a terminal: no progress line.
    EXPECT_FALSE(r.Err.contains('\r')) << r.Err.toStdString();
}

TEST_F(RenderCli, FrameKIsAtFromPlusKThousandthsOverFps) {
    const TResult r = Render({project, out, "--fps", "30", "--from", "100", "--to", "300", "--touch", "Button@100"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    // 100, 133, 167, 200, 233, 267, 300 (halves of a ms cannot occur at 30 fps; thirds round).
    const std::vector<int32_t> times{100, 133, 167, 200, 233, 267, 300};
    ASSERT_EQ(Entries(out).size(), times.size());
    for (size_t k = 0; k < times.size(); ++k) {
        QString why;
        EXPECT_TRUE(FramesAgree(Frame(static_cast<int>(k)), At(project, times[k], {{"Button", 100}}), 0, 0, &why))
            << "frame " << k << " is not the scene at " << times[k] << " ms: " << why.toStdString();
    }
    // The touch moved the button: without it frame 6 differs.
    EXPECT_NE(Frame(6).Rgba, At(project, 300).Rgba);
}

TEST_F(RenderCli, SizeScalesTheFrame) {
    const TResult r = Render({project, out, "--to", "0", "--size", "256x192"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    const TFrame f = Frame(0);
    EXPECT_EQ(f.Width, 256);
    EXPECT_EQ(f.Height, 192);
    // Mover's red quadrant: target (30, 90) is (15, 45) here.
    const size_t i = static_cast<size_t>((45 * 256 + 15) * 4);
    EXPECT_EQ(std::vector<uint8_t>(f.Rgba.begin() + i, f.Rgba.begin() + i + 3), (std::vector<uint8_t>{220, 30, 30}));
}

TEST_F(RenderCli, WebpHoldsTheFramesAndDecodes) {
    const TResult r = Render({project, out, "--format", "webp", "--fps", "10", "--to", "500"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    ASSERT_EQ(Entries(out), QStringList{"Scene.webp"});
    const QByteArray bytes = ReadFile(QDir(out).filePath("Scene.webp"));
    WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    ASSERT_NE(decoder, nullptr);
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    EXPECT_EQ(info.canvas_width, 512u);
    EXPECT_EQ(info.canvas_height, 384u);
    EXPECT_EQ(info.frame_count, 6u); // 0, 100, ... 500: every frame differs
    TFrame frame{512, 384, {}};
    int end = 0, frames = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        uint8_t* pixels = nullptr;
        ASSERT_TRUE(WebPAnimDecoderGetNext(decoder, &pixels, &end));
        frame.Rgba.assign(pixels, pixels + 512 * 384 * 4);
        ++frames;
    }
    WebPAnimDecoderDelete(decoder);
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(end, 600); // the last frame lasts 1000/fps too
    QString why;
    EXPECT_TRUE(FramesAgree(frame, At(project, 500), 0, 0, &why)) << "lossless: " << why.toStdString();

    const QString lossyOut = dir.filePath("lossy");
    const TResult lossy = Render({project, lossyOut, "--format", "webp", "--fps", "10", "--to", "500", "--quality", "40"});
    ASSERT_EQ(lossy.Code, 0) << lossy.Err.toStdString();
    EXPECT_EQ(FrameFormats(bytes), (std::vector<int>(6, 2))) << "lossless by default";
    EXPECT_EQ(FrameFormats(ReadFile(QDir(lossyOut).filePath("Scene.webp"))), (std::vector<int>(6, 1)))
        << "lossy with --quality";
}

TEST_F(RenderCli, ExitCodes) {
    struct TCase {
        const char* What;
        QStringList Args;
        int Code;
        const char* Says;
    };
    const QString missing = dir.filePath("missing.VKP");
    const std::vector<TCase> cases{
        {"nothing", {}, 2, "usage: velkon render"},
        {"no OUTDIR", {project}, 2, "usage: velkon render"},
        {"three places", {project, out, "more"}, 2, "unexpected argument"},
        {"fps 0", {project, out, "--fps", "0"}, 2, "--fps"},
        {"fps missing", {project, out, "--fps"}, 2, "--fps needs a value"},
        {"to before from", {project, out, "--from", "500", "--to", "100"}, 2, "before --from"},
        {"bad size", {project, out, "--size", "10x"}, 2, "--size"},
        {"bad format", {project, out, "--format", "gif"}, 2, "--format"},
        {"quality for png", {project, out, "--quality", "50"}, 2, "webp only"},
        {"quality 101", {project, out, "--format", "webp", "--quality", "101"}, 2, "--quality"},
        {"bad touch", {project, out, "--touch", "Mover"}, 2, "LAYER@MS"},
        {"unknown layer", {project, out, "--touch", "Nobody@100"}, 2, "no such layer: Nobody"},
        {"unknown option", {project, out, "--step", "5"}, 2, "unexpected argument"},
        {"missing project", {missing, out}, 1, "cannot read the project"},
        {"seed no number", {project, out, "--seed", "abc"}, 2, "--seed: \"abc\" is not a whole number"},
        {"seed too big", {project, out, "--seed", "99999999999"}, 2, "--seed: \"99999999999\" is out of range (0 to 4294967295)"},
        {"seed negative", {project, out, "--seed", "-1"}, 2, "--seed: \"-1\" is out of range (0 to 4294967295)"},
        {"seed past int64", {project, out, "--seed", "99999999999999999999999"}, 2, "is out of range (0 to 4294967295)"},
        {"to too big", {project, out, "--to", "99999999999"}, 2, "--to: \"99999999999\" is out of range (0 to 2147483647)"},
        {"from no number", {project, out, "--from", "1s"}, 2, "--from: \"1s\" is not a time in milliseconds"},
        // A frame of at most 8192x4096 pixels keeps a run within about 2 GB, whatever the format.
        {"size of the issue", {project, out, "--size", "16384x16384"}, 2, "a frame has at most 33554432 pixels"},
        {"size of the issue, webp", {project, out, "--size", "16383x16383", "--format", "webp"}, 2, "a frame has at most 33554432 pixels"},
        {"one pixel too many", {project, out, "--size", "8193x4096"}, 2, "a frame has at most 33554432 pixels"},
        {"side too long", {project, out, "--size", "16385x1"}, 2, "1 to 16384 pixels a side"},
    };
    for (const TCase& c : cases) {
        const TResult r = Render(c.Args);
        EXPECT_EQ(r.Code, c.Code) << c.What << "\n" << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains(c.Says)) << c.What << "\n" << r.Err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out)) << c.What << " wrote something";
    }
    // The same messages in the program's own language.
    const TResult hungarian = Velkon({"render", project, out, "--fps", "0"}, "hu_HU.UTF-8");
    EXPECT_EQ(hungarian.Code, 2);
    EXPECT_TRUE(hungarian.Err.contains("--fps: a(z) \"0\" nem 1 és 1000 közötti egész szám\nhasználat: velkon render"))
        << hungarian.Err.toStdString();
    const TResult help = Velkon({"--help"});
    EXPECT_EQ(help.Code, 0);
    EXPECT_TRUE(help.Out.contains("velkon render PROJECT.VKP OUTDIR [--fps N]")) << help.Out.toStdString();
    for (const char* says : {"[--overwrite]", "33554432 pixels a frame (8192x4096", "unless\n      --overwrite is given"})
        EXPECT_TRUE(help.Out.contains(says)) << says << "\n" << help.Out.toStdString();
}

TEST_F(RenderCli, AFailedRunLeavesNothingOfItself) {
    // OUTDIR is a file; OUTDIR is under a file; the third frame's name is
    // taken by a folder of the user's (the first two were written, then removed).
    ASSERT_TRUE(WriteFile(dir.filePath("afile"), "x"));
    const QString blocked = dir.filePath("blocked");
    ASSERT_TRUE(QDir().mkpath(blocked + "/" + PngFrameName(2)));
    for (const char* format : {"png", "webp"}) {
        const QStringList before = Entries(dir.path());
        for (const QString& target : {dir.filePath("afile"), dir.filePath("afile/sub")}) {
            const TResult r = Render({project, target, "--format", format});
            EXPECT_EQ(r.Code, 1) << format << " " << target.toStdString() << "\n" << r.Err.toStdString();
            EXPECT_FALSE(r.Err.isEmpty());
        }
        EXPECT_EQ(Entries(dir.path()), before) << format;
    }
    const TResult r = Render({project, blocked, "--fps", "10"});
    EXPECT_EQ(r.Code, 1) << r.Err.toStdString();
    EXPECT_TRUE(r.Err.contains(PngFrameName(2))) << r.Err.toStdString();
    EXPECT_EQ(Entries(blocked), QStringList{PngFrameName(2)});
}


TEST_F(RenderCli, FilesInOutdirAreReplacedOnlyWithOverwrite) {
    struct TCase {
        const char* What;
        QStringList Users;  // the user's files in OUTDIR
        QStringList Args;
        int Code;
        const char* Says;   // in the error output
    };
    const QStringList frames{PngFrameName(0), PngFrameName(3)};
    const QStringList webp{"--format", "webp"};
    const std::vector<TCase> cases{
        {"png asked", frames, {}, 1, "already holds 2 file(s) this run would write (the first: frame_00000.png)"},
        {"webp asked", {"Scene.webp"}, webp, 1, "(the first: Scene.webp)"},
        {"png overwrite", frames, {"--overwrite"}, 0, ""},
        {"webp overwrite", {"Scene.webp"}, webp + QStringList{"--overwrite"}, 0, ""},
        // Frames past the fourth are no files of this run: they stay.
        {"png other frames", {PngFrameName(4), "frame_0000.png", "frame_000000.png"}, {}, 0, ""},
    };
    for (const TCase& c : cases) {
        QDir(out).removeRecursively();
        const TUsersFiles users(out, c.Users);
        const TResult r = Render(QStringList{project, out, "--fps", "30", "--to", "100"} + c.Args);
        EXPECT_EQ(r.Code, c.Code) << c.What << "\n" << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains(c.Says)) << c.What << "\n" << r.Err.toStdString();
        if (c.Code != 0) {
            users.ExpectUntouched(out, c.What);
            continue;
        }
        // Frames 0..3 (0, 33, 67, 100 ms) or the animation, in place of the user's files.
        const bool png = !c.Args.contains("webp");
        QStringList expected = png ? QStringList{PngFrameName(0), PngFrameName(1), PngFrameName(2), PngFrameName(3)}
                                   : QStringList{"Scene.webp"};
        for (const QString& name : c.Users)
            if (!expected.contains(name)) expected << name;
        expected << "notes.txt";
        expected.sort();
        EXPECT_EQ(Entries(out), expected) << c.What;
        if (png) {
            for (int k = 0; k < 4; ++k) Frame(k);
        } else {
            EXPECT_TRUE(ReadFile(QDir(out).filePath("Scene.webp")).startsWith("RIFF")) << c.What;
        }
        EXPECT_EQ(ReadFile(QDir(out).filePath("notes.txt")), "notes") << c.What;
    }
}

TEST_F(RenderCli, AFailedRunWithOverwriteLeavesTheUsersFilesAsTheyWere) {
    // A folder in the third frame's place: refused before the first two are touched.
    const TUsersFiles users(out, {PngFrameName(0), PngFrameName(3)});
    ASSERT_TRUE(QDir().mkpath(QDir(out).filePath(PngFrameName(2))));
    const TResult r = Render({project, out, "--overwrite"});
    EXPECT_EQ(r.Code, 1) << r.Err.toStdString();
    EXPECT_TRUE(r.Err.contains(PngFrameName(2))) << r.Err.toStdString();
    QDir(out).rmdir(PngFrameName(2));
    users.ExpectUntouched(out, "folder in the way");
}

TEST_F(RenderCli, FrameNamesAreAsWideAsTheLastFrameNeeds) {
    // Which names a run would write shows in what it refuses: 100,000 frames
    // have five digits, 100,001 six, every name of the run alike.
    struct TCase {
        const char* To;
        const char* First;
    };
    const TUsersFiles users(out, {"frame_00000.png", "frame_000000.png"});
    for (const TCase& c : {TCase{"99999", "frame_00000.png"}, TCase{"100000", "frame_000000.png"}}) {
        const TResult r = Render({project, out, "--fps", "1000", "--to", c.To, "--size", "8x6"});
        EXPECT_EQ(r.Code, 1) << c.To << "\n" << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains(QString("file(s) this run would write (the first: %1)").arg(c.First)))
            << c.To << "\n" << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains("already holds 1 file(s)")) << c.To << "\n" << r.Err.toStdString();
    }
    users.ExpectUntouched(out, "refused");
}

TEST_F(RenderCli, SigintAndSigtermLeaveTheFolderAsItWas) {
    struct TCase {
        int Signal;
        bool Webp;
    };
    for (const TCase& c : {TCase{SIGINT, false}, TCase{SIGTERM, false}, TCase{SIGINT, true}, TCase{SIGTERM, true}}) {
        const std::string what = std::string(c.Signal == SIGINT ? "SIGINT" : "SIGTERM") + (c.Webp ? " webp" : " png");
        QDir(out).removeRecursively();
        // PNG frames go into the user's folder over two of the user's files;
        // the WebP goes into a folder of its own.
        std::unique_ptr<TUsersFiles> users;
        if (!c.Webp) users = std::make_unique<TUsersFiles>(out, QStringList{PngFrameName(0), PngFrameName(3)});
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.insert("LANG", "en_US.UTF-8");
        env.remove("LANGUAGE");
        env.remove("LC_ALL");
        p.setProcessEnvironment(env);
        // 60,001 frames: far more than the test waits for.
        QStringList args{"render", project, out, "--fps", "1000", "--to", "60000", "--size", "64x48", "--overwrite"};
        if (c.Webp) args << "--format" << "webp";
        p.start(QStringLiteral(VELKON_CLI), args);
        ASSERT_TRUE(p.waitForStarted()) << what;
        // Under way: frames written (PNG), or the folder made at the first frame (WebP).
        const QString sign = c.Webp ? out : QDir(out).filePath(PngFrameName(5));
        for (int i = 0; i < 600 && !QFileInfo::exists(sign) && p.state() == QProcess::Running; ++i) p.waitForFinished(50);
        ASSERT_TRUE(QFileInfo::exists(sign)) << what << "\n" << p.readAllStandardError().toStdString();
        ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), c.Signal), 0) << what;
        ASSERT_TRUE(p.waitForFinished(60000)) << what;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(p.exitCode(), 1) << what;
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(err.contains("velkon render: cancelled")) << what << "\n" << err.toStdString();
        if (users)
            users->ExpectUntouched(out, what);
        else
            EXPECT_FALSE(QFileInfo::exists(out)) << what << ": " << Entries(out).join(' ').toStdString();
    }
}

TEST_F(RenderCli, TheNextRunRemovesWhatAKilledRunLeft) {
    // A run killed (SIGKILL) while it replaced a file of the user's leaves its
    // hidden temporary; the next run into the folder removes it.
    const TUsersFiles users(out, {PngFrameName(0)});
    QProcess p;
    p.start(QStringLiteral(VELKON_CLI),
            {"render", project, out, "--fps", "1000", "--to", "60000", "--size", "64x48", "--overwrite"});
    ASSERT_TRUE(p.waitForStarted());
    const QString sign = QDir(out).filePath(PngFrameName(3));
    for (int i = 0; i < 600 && !QFileInfo::exists(sign) && p.state() == QProcess::Running; ++i) p.waitForFinished(50);
    ASSERT_TRUE(QFileInfo::exists(sign));
    p.kill();
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList hidden = QDir(out).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\."));
    ASSERT_FALSE(hidden.isEmpty()) << "the killed run left no temporary";
    EXPECT_EQ(ReadFile(QDir(out).filePath(PngFrameName(0))), "mine: " + PngFrameName(0).toUtf8());
    // The next run (told to overwrite what the killed one left).
    const TResult r = Render({project, out, "--to", "0", "--overwrite"});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    for (const QString& name : hidden) EXPECT_FALSE(QFileInfo::exists(QDir(out).filePath(name))) << name.toStdString();
    EXPECT_TRUE(QDir(out).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\.")).isEmpty());
}

#endif
