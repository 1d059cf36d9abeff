/*
 * Settles which calibration standard imported CxF colours count as. The standard's name is read
 * from an engine stream, turned into a number and compared with the wanted target; on a mismatch
 * the code looks for spectral data and either settles the standard itself or asks through a
 * CalibrationQuestion. The answerer sits in one process-wide slot, with the declare-and-convert
 * dialog as fallback. Errors travel as exceptions inside; readCalibrationStandard and
 * checkCalibrationStandard turn them into a log entry and false, while a cancelled question goes
 * on to the caller as CalibrationCanceled.
 */
#include "cxf/CxfWrapper.h"

#include "cxf/CalibrationQuestion.h"
#include "cxf/CxfFile.h"
#include "cxf/CxfText.h"
#include "cxf/ImportDeclareAndConvertDialog.h"
#include "widgets/NativeMessageBox.h"

#include "KcColor.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "devices/CalibrationStandardNames.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/NativeMessageBox.h"
#include "services/Customization.h"

#include <QApplication>
#include <QCursor>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

void showCritical(const QString& text)
{
    os::NativeMessageBox::critical(NativeMessageBox::parentFor(nullptr),
                                   Customization::instance()->applicationName(), text, QMessageBox::Ok);
}

// The question as the program asks it: the declare-and-convert dialog.
class DialogQuestion : public CalibrationQuestion
{
public:
    // declared and importAs are written only after the dialog is accepted, so a caller's preset
    // values survive a cancel.
    bool ask(const CalibrationQuestionRequest& request, int& declared, int& importAs) override
    {
        ImportDeclareAndConvertDialog dialog;
        dialog.setPrompt(request.prompt);
        dialog.setMode(request.mode, request.kindName);
        if (request.mode == 1) {
            dialog.setTargetStandard(request.target);
            dialog.setDeclaredStandard(request.declared);
            dialog.setDeclareChoices(request.choices);
        } else {
            dialog.setDeclareChoices(request.choices);
            dialog.setDeclaredStandard(request.declared);
        }
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
        declared = dialog.declaredStandard();
        importAs = dialog.importAsStandard();
        return true;
    }
};

CalibrationQuestion*& installedQuestion()
{
    static CalibrationQuestion* question = nullptr;
    return question;
}

CalibrationQuestion& question()
{
    static DialogQuestion dialog;
    return installedQuestion() ? *installedQuestion() : dialog;
}

// Restores the caller's cursor on every path out of the question.
class ArrowCursor
{
public:
    ArrowCursor()
    {
        // Override cursors belong to QApplication; under a plain QCoreApplication the cast gives
        // null and the guard does nothing. active_ records the push, because a restore without one
        // would take off a cursor set elsewhere.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            active_ = true;
        }
    }
    ~ArrowCursor()
    {
        if (active_) {
            QApplication::restoreOverrideCursor();
        }
    }
    ArrowCursor(const ArrowCursor&) = delete;
    ArrowCursor& operator=(const ArrowCursor&) = delete;

private:
    bool active_ = false;
};

// Logs a failed reading of the standard and tells the user; an empty text
// stands for a failure of no known kind, which is only logged.
void reportFailure(const QString& text)
{
    if (text.isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Unexpected error processing the CxF calibration standard."));
        return;
    }
    mainLog()->error(TINTORRA_LOG_LOCATION, text);
    showCritical(text);
}

bool isDisplayWorkflow(int kind)
{
    return (kind >= 1 && kind <= 4) || (kind >= 10 && kind <= 12);
}

QString standardText(KcStreamHandle stream, const QString& objectType)
{
    KcUniStringRef group = CxfText::toEngine(objectType);
    int status = 0;
    KcUniStringRef text = KcCxf3GetCalibrationStandard(stream, group, &status);
    const QString name = CxfText::fromEngine(text);
    // Both strings are released before status is tested, because the throw below would skip any
    // later release; name is already a separate QString.
    CxfText::release({text, group});
    if (status != 0) {
        throw Exception(CxfWrapper::tr("Error reading the calibration standard from the CxF file.\nError: %1")
                            .arg(status));
    }
    return name;
}

} // namespace

CalibrationQuestion::~CalibrationQuestion() = default;

CalibrationCanceled::CalibrationCanceled() : Exception(QStringLiteral("User canceled command.")) {}

CalibrationCanceled::~CalibrationCanceled() = default;

// Returns the previous answerer so that a caller can put it back later; null brings back the
// dialog. Nothing here deletes the answerer, so it must outlive its installation.
CalibrationQuestion* CxfWrapper::setCalibrationQuestion(CalibrationQuestion* answerer)
{
    CalibrationQuestion* before = installedQuestion();
    installedQuestion() = answerer;
    return before;
}

// standard is assigned only after the read and the name lookup both succeed; on false it keeps the
// caller's value.
bool CxfWrapper::readCalibrationStandard(KcStreamHandle stream, const QString& objectType, int& standard)
{
    try {
        standard = calibrationStandardFromName(standardText(stream, objectType));
        return true;
    } catch (const Exception& e) {
        reportFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        reportFailure(QString());
    }
    return false;
}

// Judges the whole group by its first colour. Engine errors are thrown to the caller, not reported
// here as in readCalibrationStandard.
bool CxfWrapper::hasSpectralData(KcStreamHandle stream, const QString& objectType)
{
    KcUniStringRef group = CxfText::toEngine(objectType);
    int status = 0;
    int count = 0;
    KcColorRef* colors = KcCxf3GetColors(stream, group, &count, &status);
    KcUniStringRelease(group);
    if (status != 0) {
        throw Exception(
            QStringLiteral("CxfWrapper::hasSpectralData(): Error reading CxF colors.\nObjectType: "
                           "%1\n     Error: %2")
                .arg(objectType)
                .arg(status));
    }
    // The space must be read before KcReleaseChart releases the colours. An empty group gives -1
    // and leaves status at 0, so the result is false and not an error.
    const int space = count > 0 ? KcColorGetColorSpace(colors[0], &status) : -1;
    KcReleaseChart(colors, count);
    if (status != 0) {
        throw Exception(
            QStringLiteral("CxfWrapper::hasSpectralData(): Error reading CxF colorspace.\nObjectType: "
                           "%1\n     Error: %2")
                .arg(objectType)
                .arg(status));
    }
    return space == 12;
}

// True means that target and fileStandard are settled, false that an error was reported; a cancel
// leaves as an exception. Without anchor the incoming target is replaced by 1: a file of standard
// 1 passes at once, while one of standard 3 goes on to the spectral check.
bool CxfWrapper::checkCalibrationStandard(KcStreamHandle stream, const QString& objectType, int& target,
                                          int& fileStandard, bool anchor, int workflowKind)
{
    try {
        fileStandard = calibrationStandardFromName(standardText(stream, objectType));
        if (!anchor) {
            target = 1;
        }
        if (fileStandard == target) {
            return true;
        }
        const bool spectral = hasSpectralData(stream, objectType);
        if (!askDeclareCalibrationStandard(target, fileStandard, spectral, anchor, workflowKind)) {
            throw CalibrationCanceled();
        }
        return true;
    } catch (const CalibrationCanceled& e) {
        // CalibrationCanceled derives from Exception, so its handler has to come first; otherwise
        // a cancel would open a message box and end as false.
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(e.what()));
        throw;
    } catch (const Exception& e) {
        reportFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        reportFailure(QString());
    }
    return false;
}

bool CxfWrapper::askCalibrationQuestion(const CalibrationQuestionRequest& request, int& declared,
                                        int& importAs)
{
    ArrowCursor arrow;
    return question().ask(request, declared, importAs);
}

QString CxfWrapper::importedKindName(bool anchor, int workflowKind)
{
    if (anchor && workflowKind == 7) {
        return tr("profile");
    }
    if (anchor && workflowKind == 13) {
        return tr("reference measurement");
    }
    return tr("measurement file");
}

// Both standards are in and out parameters. The result is false only when the question is refused,
// and then neither has been changed; cases that need no answer return true without asking.
bool CxfWrapper::askDeclareCalibrationStandard(int& target, int& fileStandard, bool hasSpectral, bool anchor,
                                               int workflowKind)
{
    CalibrationStandardNames& names = CalibrationStandardNames::instance();
    QMap<int, QString> choices = *names.names(1);
    if (anchor) {
        // With anchor, 0 is not offered, and a file whose standard is listed is taken as it is: if
        // 3 is listed, file 3 with target 1 gives target 3 without a question.
        choices.remove(0);
        if (choices.contains(fileStandard)) {
            target = fileStandard;
            return true;
        }
    }
    // Has to be built before choices is replaced by the file's own standard, where the target's
    // name may be missing.
    const QString recommendation =
        tr("Palvix recommends measurements that are calibrated to the %1 standard here. ")
            .arg(choices.value(target));
    if (isDisplayWorkflow(workflowKind)) {
        target = 6;
        return true;
    }
    const QString kind = importedKindName(anchor, workflowKind);
    QString prompt =
        recommendation + (fileStandard != 0
                              ? tr("The %1 you want to import uses a different standard.").arg(kind)
                              : tr("The %1 you want to import does not use a known standard.").arg(kind));
    const QString declareHint = tr("\n\nIf you know the calibration, you can declare it here.");
    ArrowCursor arrow;
    CalibrationQuestionRequest request;
    request.target = target;
    if (hasSpectral) {
        // A known standard is not open to choice: the list shrinks to that one entry. An unknown
        // one, 0, keeps the full list and gains the hint.
        if (fileStandard != 0) {
            QMap<int, QString> own;
            names.addLongName(fileStandard, own);
            choices = own;
        } else {
            prompt += declareHint;
        }
        request.prompt = prompt;
        request.mode = 1;
        request.kindName = kind.left(1).toUpper() + kind.mid(1);
        request.declared = fileStandard;
        request.choices = choices;
        int declared = fileStandard;
        int importAs = target;
        if (!question().ask(request, declared, importAs)) {
            return false;
        }
        fileStandard = declared;
        target = importAs;
        return true;
    }
    // Without spectral data nothing can be converted, so a known standard becomes the target: file
    // 3 with target 1 gives target 3.
    if (fileStandard != 0) {
        target = fileStandard;
        return true;
    }
    request.prompt =
        tr("The %1 you want to import cannot be converted to another standard because spectral data is not "
           "available.")
            .arg(kind) +
        declareHint;
    request.mode = 0;
    request.declared = 0;
    request.choices = choices;
    int declared = 0;
    int importAs = -1;
    if (!question().ask(request, declared, importAs)) {
        return false;
    }
    target = declared;
    return true;
}
