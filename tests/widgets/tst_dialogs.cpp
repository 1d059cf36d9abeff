#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "services/Utilities.h"
#include "widgets/ComboPickerDialog.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/ProductImages.h"

#include "os/RecordingMessageBoxAnswerer.h"
#include "widgets/ScriptedAnswerer.h"
#include "widgets/TempHome.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)
Q_DECLARE_METATYPE(QMessageBox::Icon)

class TestDialogs : public QObject
{
    Q_OBJECT

private:
    // Answers the next confirmation by ticking "do not show again" as told and pressing `button`.
    static void answerWith(ScriptedAnswerer& answerer, QMessageBox::StandardButton button, bool tick)
    {
        answerer.onDialog = [button, tick](QDialog* dialog) {
            static_cast<ConfirmationMessage*>(dialog)->doNotShowAgainBox()->setChecked(tick);
            ScriptedAnswerer::click(dialog, button);
        };
    }

private slots:
    void initTestCase() { ProductImages::registerResources(); }
    void init() { PalvixSettings::instance()->clear(); }

    void messageKindsAskWithTheirDefaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QMessageBox::StandardButtons>("buttons");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QMessageBox::StandardButtons>("asked");
        QTest::addColumn<QMessageBox::StandardButton>("defaultButton");

        const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("plain ignores the buttons")
            << int(NativeMessageBox::Plain) << yesNo << QMessageBox::Information
            << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::NoButton;
        QTest::newRow("information keeps them") << int(NativeMessageBox::Information) << yesNo
                                                << QMessageBox::Information << yesNo << QMessageBox::NoButton;
        QTest::newRow("warning defaults to Cancel")
            << int(NativeMessageBox::Warning) << (QMessageBox::Ok | QMessageBox::Cancel)
            << QMessageBox::Warning << (QMessageBox::Ok | QMessageBox::Cancel) << QMessageBox::Cancel;
        QTest::newRow("critical has one OK")
            << int(NativeMessageBox::Critical) << yesNo << QMessageBox::Critical
            << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::NoButton;
        QTest::newRow("question defaults to No")
            << int(NativeMessageBox::Question) << yesNo << QMessageBox::Question << yesNo << QMessageBox::No;
    }

    void messageKindsAskWithTheirDefaults()
    {
        QFETCH(int, kind);
        QFETCH(QMessageBox::StandardButtons, buttons);
        os::RecordingMessageBoxAnswerer answerer;
        answerer.planAnswer(QMessageBox::Yes);
        NativeMessageBox box(NativeMessageBox::eKind(kind), "Title", "First.", buttons);
        box.appendText(" Second.");
        QCOMPARE(box.exec(), int(QMessageBox::Yes));
        QCOMPARE(answerer.requests().size(), 1);
        const os::MessageBoxRequest asked = answerer.requests().first();
        QCOMPARE(asked.text, QString("First. Second."));
        QCOMPARE(asked.caption, QString("Title"));
        QTEST(asked.icon, "icon");
        QTEST(asked.buttons, "asked");
        QTEST(asked.defaultButton, "defaultButton");
    }

    void unknownKindShowsNothing()
    {
        os::RecordingMessageBoxAnswerer answerer;
        NativeMessageBox box(NativeMessageBox::eKind(7), "Title", "Text");
        QCOMPARE(box.exec(), 0);
        QVERIFY(answerer.requests().isEmpty());
    }

    void criticalStaticFormKeepsAskedButtons()
    {
        os::RecordingMessageBoxAnswerer answerer;
        NativeMessageBox::showNativeCritical(nullptr, "T", "X", QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(answerer.requests().first().buttons, QMessageBox::Yes | QMessageBox::No);
    }

    void boxParentIsTheWindowShowingThePageElseTheMainWindow_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("withMain");
        QTest::addColumn<bool>("modalUp");
        QTest::addColumn<QString>("parent");
        QTest::newRow("a page shown in a window") << "shown" << true << false << "dialog";
        QTest::newRow("a page not shown") << "hidden" << true << false << "main";
        QTest::newRow("no page") << "" << true << false << "main";
        QTest::newRow("no page, a modal dialog up") << "" << true << true << "modal";
        QTest::newRow("no page, no main window") << "" << false << false << "instruments";
    }

    // The other window, touched last, never takes a box: a shown page's box lies over the window that
    // shows it, any other box over a modal dialog that blocks the rest, else over the main window (the
    // window with the menu bar), and only without one over the active window.
    void boxParentIsTheWindowShowingThePageElseTheMainWindow()
    {
        QFETCH(QString, page);
        QFETCH(bool, withMain);
        QFETCH(bool, modalUp);
        QFETCH(QString, parent);
        QWidget main;
        if (withMain)
            new QMenuBar(&main);
        QWidget dialog;
        QWidget shown(&dialog);
        QWidget hidden(&main);
        hidden.hide();
        QWidget instruments;
        QWidget modal;
        modal.setWindowModality(Qt::ApplicationModal);
        for (QWidget* window : {&main, &dialog, &instruments})
            window->show();
        if (modalUp)
            modal.show();
        QApplication::setActiveWindow(&instruments);
        QTRY_COMPARE(QApplication::activeWindow(), &instruments);
        const QMap<QString, QWidget*> widgets{{"shown", &shown},   {"hidden", &hidden},
                                              {"", nullptr},       {"dialog", &dialog},
                                              {"main", &main},     {"modal", &modal},
                                              {"instruments", &instruments}};
        QCOMPARE(NativeMessageBox::parentFor(widgets.value(page)), widgets.value(parent));
        QCOMPARE(Utilities::boxParent(), page == QLatin1String("shown") ? (withMain ? &main : &instruments)
                                                                          : widgets.value(parent));
    }

    void confirmationRemembersByRole_data()
    {
        QTest::addColumn<QMessageBox::StandardButtons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("remembered");

        const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
        const QMessageBox::StandardButtons okCancel = QMessageBox::Ok | QMessageBox::Cancel;
        QTest::newRow("Yes ticked") << yesNo << QMessageBox::Yes << true << true;
        QTest::newRow("No ticked (no role, not rejecting)") << yesNo << QMessageBox::No << true << true;
        QTest::newRow("Ok ticked") << okCancel << QMessageBox::Ok << true << true;
        QTest::newRow("Cancel ticked is never remembered")
            << okCancel << QMessageBox::Cancel << true << false;
        QTest::newRow("Ok not ticked") << okCancel << QMessageBox::Ok << false << false;
    }

    void confirmationRemembersByRole()
    {
        QFETCH(QMessageBox::StandardButtons, buttons);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, tick);
        QFETCH(bool, remembered);
        ScriptedAnswerer answerer;
        answerWith(answerer, answer, tick);
        {
            ConfirmationMessage first("Overwrite the chart?", "It was changed.", nullptr, buttons);
            QVERIFY(first.willShow());
            QCOMPARE(first.exec(), int(answer));
        }
        QCOMPARE(answerer.dialogsRun, 1);

        answerer.onDialog = nullptr;
        ConfirmationMessage second(QMessageBox::Question, "Another title", "Overwrite the chart?", "Quiet",
                                   buttons, nullptr);
        QCOMPARE(second.willShow(), !remembered);
        if (remembered) {
            QCOMPARE(second.exec(), int(answer));
            QCOMPARE(second.storedAnswer(), int(answer));
            QCOMPARE(answerer.dialogsRun, 1);
        } else {
            second.exec();
            QCOMPARE(answerer.dialogsRun, 2);
        }
    }

    // With only a message-box answerer installed, a confirmation is answered by it and remembers nothing,
    // and a picker is cancelled: an automated run never waits.
    void automatedRunAnswersDialogs()
    {
        os::RecordingMessageBoxAnswerer answerer;
        answerer.planAnswer(QMessageBox::No);
        ConfirmationMessage box(QMessageBox::Question, "Title", "Automated?", "Quiet",
                                QMessageBox::Yes | QMessageBox::No, nullptr);
        QCOMPARE(box.exec(), int(QMessageBox::No));
        QCOMPARE(answerer.requests().first().text, QString("Automated?"));
        QVERIFY(box.willShow());
        ComboPickerDialog picker;
        picker.addChoices({"a"});
        QCOMPARE(picker.exec(), int(QDialog::Rejected));
    }

    void confirmationKeysByTextOnly()
    {
        ConfirmationMessage a("Text A", "", nullptr, QMessageBox::Ok);
        ConfirmationMessage b("Text B", "", nullptr, QMessageBox::Ok);
        a.storeAnswer(QMessageBox::Ok);
        QVERIFY(!a.willShow());
        QVERIFY(b.willShow());
        QCOMPARE(b.storedAnswer(), -1);
    }

    void confirmationLayoutIsStableOverResizes()
    {
        ConfirmationMessage box("Layout", "Informative", nullptr, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.doNotShowAgainBox()->text(), QString("Do not show again."));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* grid = qobject_cast<QGridLayout*>(box.layout());
        QVERIFY(grid);
        auto* buttons = box.findChild<QDialogButtonBox*>();
        const int rows = grid->rowCount();
        const int buttonIndex = grid->indexOf(buttons);
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(buttonIndex, &row, &column, &rowSpan, &columnSpan);
        for (int i = 0; i < 4; ++i) {
            box.resize(box.width() + 10, box.height() + 10);
            QApplication::processEvents();
        }
        int rowAfter, columnAfter;
        grid->getItemPosition(grid->indexOf(buttons), &rowAfter, &columnAfter, &rowSpan, &columnSpan);
        QCOMPARE(grid->rowCount(), rows);
        QCOMPARE(rowAfter, row);
        QVERIFY(grid->indexOf(box.doNotShowAgainBox()) >= 0);
        box.close();
    }

    void informativeTextJoinsExtraText_data()
    {
        QTest::addColumn<QString>("informative");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("joined");

        QTest::newRow("no extra") << "Info"
                                  << ""
                                  << "Info";
        QTest::newRow("both") << "Info"
                              << "More"
                              << "Info\nMore";
    }

    void informativeTextJoinsExtraText()
    {
        QFETCH(QString, informative);
        QFETCH(QString, extra);
        PalvixDialog dialog("Text", informative, nullptr, QMessageBox::Ok, extra, Qt::Dialog);
        QTEST(dialog.informativeText(), "joined");
        QCOMPARE(dialog.windowTitle(), QCoreApplication::applicationName());
        QVERIFY(!dialog.iconPixmap().isNull());
    }

    void comboPickerReturnsChosenEntry()
    {
        ScriptedAnswerer answerer;
        answerer.onDialog = [](QDialog* dialog) {
            static_cast<ComboPickerDialog*>(dialog)->setCurrentIndex(2);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        ComboPickerDialog picker;
        picker.setModal(true);
        picker.setWindowTitle("Play Video");
        picker.setPromptText("Pick one");
        picker.addChoices({"a", "b", "c"});
        QCOMPARE(picker.exec(), int(QDialog::Accepted));
        QCOMPARE(picker.currentIndex(), 2);
        QCOMPARE(picker.objectName(), QString("ComboPickerDlg"));
        QCOMPARE(picker.styleSheet(), QString("setuppage"));
    }

    void savedNameGetsItsFiltersSuffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("typed without suffix") << "/d/setA_400"
                                              << "Measurement Files (*.mxf)"
                                              << "/d/setA_400.mxf";
        QTest::newRow("suffix kept") << "/d/setA_400.mxf"
                                     << "Measurement Files (*.mxf)"
                                     << "/d/setA_400.mxf";
        QTest::newRow("suffix kept in capitals") << "/d/A.MXF"
                                                 << "Measurement Files (*.mxf)"
                                                 << "/d/A.MXF";
        QTest::newRow("dotted name") << "/d/set.v2"
                                     << "Measurement Files (*.mxf)"
                                     << "/d/set.v2.mxf";
        QTest::newRow("trailing dot") << "/d/set."
                                      << "Measurement Files (*.mxf)"
                                      << "/d/set.mxf";
        QTest::newRow("bare pattern") << "/d/chart"
                                      << "*.ps"
                                      << "/d/chart.ps";
        QTest::newRow("either of two") << "/d/scan.tiff"
                                       << "TIFF images (*.tif *.tiff)"
                                       << "/d/scan.tiff";
        QTest::newRow("first of two") << "/d/scan"
                                      << "TIFF images (*.tif *.tiff)"
                                      << "/d/scan.tif";
        QTest::newRow("several filters") << "/d/a"
                                         << "A (*.a);;B (*.b)"
                                         << "/d/a";
        QTest::newRow("any file") << "/d/a"
                                  << "All files (*)"
                                  << "/d/a";
        QTest::newRow("cancelled") << ""
                                   << "Measurement Files (*.mxf)"
                                   << "";
    }

    // A name typed without the suffix of the one kind of file its dialog names gets it, so the file
    // shows in every later open dialog of that kind.
    void savedNameGetsItsFiltersSuffix()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QCOMPARE(FileChoice::withSuffix(chosen, filter), written);
    }

    void saveDialogAddsTheChosenFiltersSuffix_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("without suffix") << "Patch sets (*.pxf)"
                                        << "setA_400"
                                        << "setA_400.pxf";
        // Typed with the suffix of another of the dialog's kinds: the user chose that kind.
        QTest::newRow("another kind's suffix") << "Measurements (*.mxf)"
                                               << "setA_400.pxf"
                                               << "setA_400.pxf";
        QTest::newRow("a suffix of no kind") << "Patch sets (*.pxf)"
                                             << "setA.400"
                                             << "setA.400.pxf";
        QTest::newRow("newline-separated filters") << "TIFF (*.tif)"
                                                   << "greys.pdf"
                                                   << "greys.pdf";
    }

    void saveDialogAddsTheChosenFiltersSuffix()
    {
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        const QString filters = QString(QTest::currentDataTag()).startsWith("newline")
                                    ? QStringLiteral("TIFF (*.tif)\nPDF (*.pdf)")
                                    : QStringLiteral("Measurements (*.mxf);;Patch sets (*.pxf)");
        QTemporaryDir folder;
        ScriptedAnswerer answerer;
        answerer.onDialog = [&](QDialog* dialog) {
            auto* files = static_cast<QFileDialog*>(dialog);
            files->selectNameFilter(shown);
            files->selectFile(folder.filePath(typed));
            dialog->accept();
        };
        QString selected;
        const QString chosen = FileChoice::saveFile(nullptr, "Save", folder.path(), filters, &selected);
        QCOMPARE(chosen, folder.filePath(written));
        QCOMPARE(selected, shown);
    }
};

TINTORRA_TEST_MAIN_WITH_TEMP_HOME(TestDialogs)
#include "tst_dialogs.moc"
