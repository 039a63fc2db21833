// A file name is one line of the project file: every way a file comes into a
// project (the +Kép, +Hang and +Par buttons, a drop, the import) refuses a
// name the project file cannot store, as a rename does, before anything
// changes; the other files of the same choice go on.

#include "edit/layers/droppedfiles.h"
#include "edit/undo/editorstate.h"
#include "edit/layers/import.h"
#include "edit/layers/layerops.h"
#include "model/errorlog.h"
#include "model/scene.h"
#include "model/scripteddialogs.h"

#include "support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace velkon;

namespace {

struct TNamesFixture {
    QTemporaryDir Dir;
    TScene Scene;
    TEditorState State{Scene};
    TErrorLog Log;
    TScriptedDialogs Dialogs;

    TNamesFixture() {
        State.Log = &Log;
        auto item = std::make_unique<TFilesItem>();
        item->Name = QStringLiteral("old.png");
        Scene.AddLayer(Scene.AddFile(std::move(item)));
        Scene.Saved = true;
    }

    // Everything an add could change: files, layers, the saved flag, the undo ring.
    QString Dump() const {
        QStringList out;
        for (int i = 0; i < Scene.Files.Count(); ++i)
            out << QStringLiteral("file ") + Scene.Files.Name(i);
        for (int i = 0; i < Scene.Layers.Count(); ++i)
            out << QStringLiteral("layer ") + Scene.Layers.Name(i);
        out << QStringLiteral("saved %1 undo %2").arg(Scene.Saved).arg(State.Undo.Top());
        return out.join(QLatin1Char('\n'));
    }
};


struct TKind {
    const char* Name;
    QString Extension;
    std::function<bool(const QString&)> Write; // a file of this kind that adds well
    std::function<int(TNamesFixture&, const QStringList&)> Button;
};

const std::vector<TKind>& Kinds() {
    static const std::vector<TKind> kinds = {
        {"picture", ".png", [](const QString& p) { return test::WritePng(p, 4, 3, 6); },
         [](TNamesFixture& f, const QStringList& paths) {
             f.Dialogs.FilesAnswers.push_back(paths);
             return AddPictures(f.State, f.Dialogs, f.Log, {});
         }},
        {"sound", ".wav",
         [](const QString& p) { return test::WriteWav(p, 1, 22050, 16, QByteArray(200, '\0')); },
         [](TNamesFixture& f, const QStringList& paths) {
             f.Dialogs.FilesAnswers.push_back(paths);
             return AddSounds(f.State, f.Dialogs, f.Log);
         }},
        {"particle", ".PAR", [](const QString& p) { return test::WriteFile(p, "x"); },
         [](TNamesFixture& f, const QStringList& paths) {
             f.Dialogs.FilesAnswers.push_back(paths);
             return AddParticles(f.State, f.Dialogs, f.Log);
         }},
    };
    return kinds;
}

// The names before the extension: a line feed, a carriage return, letters
// Windows-1250 has not, blanks at the start.
const QStringList& BadNames() {
    static const QStringList names{QStringLiteral("a\nb"), QStringLiteral("cr\r"), QStringLiteral("日本"),
                                   QStringLiteral(" lead"), QStringLiteral("\ttab")};
    return names;
}

using TRoute = std::function<int(TNamesFixture&, const TKind&, const QStringList&)>;

const std::vector<std::pair<const char*, TRoute>>& Routes() {
    static const std::vector<std::pair<const char*, TRoute>> routes = {
        {"button",
         [](TNamesFixture& f, const TKind& k, const QStringList& paths) { return k.Button(f, paths); }},
        {"drop on the canvas",
         [](TNamesFixture& f, const TKind&, const QStringList& paths) {
             return AddDroppedFiles(f.State, f.Dialogs, f.Log, {},
                                    PlanDrop(test::LocalDrops(paths), TDropTarget::canvas), QPoint(5, 5));
         }},
        {"drop on the layer list",
         [](TNamesFixture& f, const TKind&, const QStringList& paths) {
             return AddDroppedFiles(f.State, f.Dialogs, f.Log, {},
                                    PlanDrop(test::LocalDrops(paths), TDropTarget::layerList), std::nullopt);
         }},
    };
    return routes;
}

} // namespace

TEST(ResourceNames, NamesTheProjectCannotStoreAreRefusedByEveryAddBeforeAnythingChanges) {
    for (const TKind& kind : Kinds()) {
        for (const auto& [routeName, route] : Routes()) {
            for (const QString& bad : BadNames()) {
                SCOPED_TRACE(std::string(kind.Name) + " by " + routeName + ": " + bad.toStdString());
                TNamesFixture f;
                const QString path = f.Dir.filePath(bad + kind.Extension);
                ASSERT_TRUE(kind.Write(path));
                const QString before = f.Dump();
                EXPECT_EQ(route(f, kind, {path}), 0);
                EXPECT_EQ(f.Dump(), before);
                ASSERT_EQ(f.Dialogs.Messages.size(), 1);
                EXPECT_TRUE(f.Dialogs.Messages[0].contains(path)) << f.Dialogs.Messages[0].toStdString();
                EXPECT_TRUE(f.Log.Lines().isEmpty()) << f.Log.Lines().join('|').toStdString();
            }
        }
    }
}

// Several files chosen at once: the bad ones are told by name and left out,
// the good ones are added, as one undo step.
TEST(ResourceNames, WithSeveralFilesTheGoodOnesAreAddedAndTheBadOnesTold) {
    for (const TKind& kind : Kinds()) {
        for (const auto& [routeName, route] : Routes()) {
            SCOPED_TRACE(std::string(kind.Name) + " by " + routeName);
            TNamesFixture f;
            QStringList paths;
            for (const QString& bad : BadNames())
                paths << f.Dir.filePath(bad + kind.Extension);
            paths.insert(2, f.Dir.filePath("good" + kind.Extension));
            for (const QString& p : paths)
                ASSERT_TRUE(kind.Write(p));
            const int top = f.State.Undo.Top();
            EXPECT_EQ(route(f, kind, paths), 1);
            ASSERT_EQ(f.Scene.Files.Count(), 2);
            EXPECT_EQ(f.Scene.Files.Name(1), "good" + kind.Extension);
            EXPECT_EQ(f.Scene.Layers.Count(), kind.Extension == ".png" ? 2 : 1);
            EXPECT_FALSE(f.Scene.Saved);
            EXPECT_EQ(f.State.Undo.Top(), top + 1);
            ASSERT_EQ(f.Dialogs.Messages.size(), BadNames().size());
            for (int i = 0; i < BadNames().size(); ++i)
                EXPECT_TRUE(f.Dialogs.Messages[i].contains(f.Dir.filePath(BadNames()[i] + kind.Extension)));
            // A space inside a name is stored well; it is only logged, as before.
            const QString spaced = f.Dir.filePath("in side" + kind.Extension);
            ASSERT_TRUE(kind.Write(spaced));
            EXPECT_EQ(route(f, kind, {spaced}), 1);
            EXPECT_TRUE(f.Log.Lines().contains("Hibás fájl név: in side" + kind.Extension));
        }
    }
}

// The import reads another project file, which may hold any name (one saved
// as UTF-8, or with blanks after its "="): a layer whose name, file name or
// parent this project could not store is told by name and left out; with
// nothing left the import changes nothing at all.
TEST(ResourceNames, TheImportRefusesLayersWithNamesTheProjectCannotStore) {
    const struct {
        const char* Label;
        QString Name, File, Parent, Told;
    } cases[] = {
        {"file name in another alphabet", "ball", "日本.png", "", "日本.png"},
        {"file name with a blank first", "ball", " lead.png", "", " lead.png"},
        {"layer name in another alphabet", "日本", "ball.png", "", "日本"},
        {"layer name with a blank last", "ball ", "ball.png", "", "ball "},
        {"parent in another alphabet", "ball", "ball.png", "日本", "日本"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        TNamesFixture f;
        const QString dir = f.Dir.path();
        ASSERT_TRUE(test::WritePng(dir + "/" + c.File, 4, 4, 6));
        ASSERT_TRUE(test::WritePng(dir + "/sun.png", 4, 4, 6));
        const QString text = "[Files]\r\nName1=" + c.File +
                             "\r\nName2=sun.png\r\n[Image1]\r\nName=" + c.Name + "\r\nFileName=" + c.File +
                             "\r\nParent=" + c.Parent + "\r\n[Image2]\r\nName=sun\r\nFileName=sun.png\r\n";
        const QString source = dir + "/src.VKP";
        ASSERT_TRUE(test::WriteFile(source, "\xEF\xBB\xBF" + text.toUtf8())); // a byte-order mark: UTF-8
        const QString before = f.Dump();
        f.Dialogs.FileAnswers.push_back(source);
        EXPECT_FALSE(ImportFromProject(f.State, f.Dialogs, f.Log, [](const QStringList&) {
            return std::optional<std::vector<int>>(std::vector<int>{0});
        }));
        EXPECT_EQ(f.Dump(), before);
        ASSERT_EQ(f.Dialogs.Messages.size(), 1);
        EXPECT_TRUE(f.Dialogs.Messages[0].contains(c.Told)) << f.Dialogs.Messages[0].toStdString();

        // Chosen with a good layer, the good one comes in alone.
        f.Dialogs.Messages.clear();
        f.Dialogs.FileAnswers.push_back(source);
        EXPECT_TRUE(ImportFromProject(f.State, f.Dialogs, f.Log, [](const QStringList&) {
            return std::optional<std::vector<int>>(std::vector<int>{0, 1});
        }));
        EXPECT_EQ(f.Scene.Layers.Count(), 2);
        EXPECT_TRUE(f.Scene.Layers.Find("sun"));
        EXPECT_EQ(f.Scene.Files.Count(), 2);
        EXPECT_EQ(f.Dialogs.Messages.size(), 1);
    }
}
