#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <fstream>

#include "app/program.h"
#include "tests/support/recorder.h"
#include "tests/support/user.h"
#include "tests/support/virtual_display.h"

namespace tandrel {
namespace {

TEST(MainWindow, ItsFrameIsCentredAtItsOuterSize) {
    const struct {
        const char* screen;
        bool with_window_manager;
        QPoint corner;
    } cases[] = {{"800x600", true, {198, 179}}, {"400x200", false, {-1, -20}}};
    for (const auto& c : cases) {
        const VirtualDisplay display(c.screen, c.with_window_manager);
        run_with_user(program(), [&](const User& user) {
            const QRect frame(c.corner, QSize(403, 241));
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return user.window.frameGeometry() == frame; }, 30'000));
            EXPECT_EQ(user.window.height() < frame.height(), c.with_window_manager);
            EXPECT_EQ(user.window.minimumSize(), user.window.maximumSize());
        });
    }
}

TEST(MainWindow, OpensReadyForTheFirstName) {
    const VirtualDisplay display;
    run_with_user(program(), [](const User& user) {
        EXPECT_EQ(user.focus(), "编辑框1");
        user.press(Qt::Key_X);
        EXPECT_EQ(user.unit<QLineEdit>("编辑框1").text(), "x林小雨");
        EXPECT_EQ(user.unit("编辑框1").accessibleName(), "你的姓名：");
        EXPECT_EQ(user.unit("编辑框2").accessibleName(), "恋人姓名：");
        for (const char* name : {"标签1", "标签2"}) {
            const auto& label = user.unit<QLabel>(name);
            const QFontMetrics metrics = label.fontMetrics();
            EXPECT_TRUE(metrics.inFont(label.text().front())) << "no Chinese font";
            EXPECT_LT(metrics.tightBoundingRect(label.text()).right(), label.width());
        }
    });
}

QString rgb(const QColor& colour) {
    return QString("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

TEST(MainWindow, ItsLabelsAreBlackUnlessTheThemeIsTooDarkForThat) {
    const struct {
        const char* face;
        const char* button_text;
        QString label;
    } cases[] = {
        {"239,239,239", "35,38,41", "0,0,0"},
        {"117,117,117", "252,252,252", "0,0,0"},  // The darkest grey on which black has 4.5:1.
        {"116,116,116", "252,252,252", "252,252,252"},
        {"49,54,59", "252,252,252", "252,252,252"},
        {"0,0,128", "255,255,0", "255,255,0"},
        {"0,0,0", "0,255,0", "0,255,0"},
        {"96,96,96", "192,192,192", "255,255,255"},  // The theme's own text is too faint.
    };
    const VirtualDisplay display;
    const QTemporaryDir folder;
    const ScopedVariable settings("XDG_CONFIG_HOME", folder.path().toStdString());
    const ScopedVariable desktop("XDG_CURRENT_DESKTOP", "KDE");
    const ScopedVariable version("KDE_SESSION_VERSION", "5");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        std::ofstream(folder.filePath("kdeglobals").toStdString())
            << "[Colors:Button]\nBackgroundNormal=" << c.face
            << "\nForegroundNormal=" << c.button_text << '\n';
        run_with_user(program(), [&](const User& user) {
            EXPECT_EQ(rgb(user.window.palette().window().color()), QString(c.face));
            for (const char* name : {"标签1", "标签2"}) {
                EXPECT_EQ(rgb(user.unit(name).palette().windowText().color()), c.label);
            }
            for (const char* name : {"编辑框1", "编辑框2", "编辑框3"}) {
                EXPECT_EQ(rgb(user.unit(name).palette().text().color()), "0,0,0");
                EXPECT_EQ(rgb(user.unit(name).palette().base().color()), "255,255,255");
            }
        });
    }
}

TEST(MainWindow, ANameBoxDropsPastedLineBreaks) {
    const VirtualDisplay display;
    run_with_user(program(), [](const User& user) {
        QApplication::clipboard()->setText("张\r\n三\n");
        user.press(Qt::Key_V, Qt::ControlModifier);
        user.press(Qt::Key_X);
        EXPECT_EQ(user.unit<QLineEdit>("编辑框1").text(), "张三x林小雨");
    });
}

TEST(MainWindow, TabGoesRoundTheBoxesAndTheButton) {
    const VirtualDisplay display;
    run_with_user(program(), [](const User& user) {
        for (const char* next : {"编辑框2", "按钮1", "编辑框3", "编辑框1"}) {
            user.press(Qt::Key_Tab);
            EXPECT_EQ(user.focus(), next);
        }
        for (const char* previous : {"编辑框3", "按钮1"}) {
            user.press(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(user.focus(), previous);
        }
    });
}

TEST(MainWindow, EnterOnlyStartsANewLineInTheResultBox) {
    const VirtualDisplay display;
    const auto object = std::make_shared<Recorder>();
    const ScopedClass recording(request_class, object);
    run_with_user(program(), [](const User& user) {
        for (const char* name : {"编辑框1", "编辑框2", "按钮1", "编辑框3"}) {
            user.unit(name).setFocus();
            user.press(Qt::Key_Return);
            EXPECT_EQ(user.focus(), name);
        }
        EXPECT_EQ(user.unit<QPlainTextEdit>("编辑框3").toPlainText(), "\n");
    });
    EXPECT_EQ(object->take_calls(), Calls{});
}

TEST(MainWindow, OnlyABareEscClosesItWhereverTheFocusIs) {
    const VirtualDisplay display;
    for (const char* name : {"编辑框1", "按钮1", "编辑框3"}) {
        run_with_user(program(), [&](const User& user) {
            const QPointer<QWidget> window = &user.window;
            user.unit(name).setFocus();
            for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
                user.press(Qt::Key_Escape, modifier);
            }
            ASSERT_TRUE(window && window->isVisible()) << name;
            user.press(Qt::Key_Escape);
            EXPECT_FALSE(window && window->isVisible()) << name;
        });
    }
}

TEST(MainWindow, ALongVerdictWrapsAndScrollsOnlyByTheCaret) {
    const VirtualDisplay display;
    run_with_user(program(), [](const User& user) {
        auto& box = user.unit<QPlainTextEdit>("编辑框3");
        box.setPlainText(QString(3000, 'x'));
        box.setFocus();
        const QPoint inside(10, 10);
        QWheelEvent wheel(inside, box.mapToGlobal(inside), {}, {0, -120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box.viewport(), &wheel);
        EXPECT_EQ(box.verticalScrollBar()->value(), 0);

        user.press(Qt::Key_End, Qt::ControlModifier);
        EXPECT_GT(box.verticalScrollBar()->value(), 0);
        EXPECT_EQ(box.horizontalScrollBar()->value(), 0);
        EXPECT_FALSE(box.verticalScrollBar()->isVisible());
    });
}

}  // namespace
}  // namespace tandrel
