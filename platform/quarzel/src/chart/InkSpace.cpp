#include "chart/InkSpace.h"

#include "chart/PagePainter.h"

#include <algorithm>

namespace quarzel::chart {

namespace {

const char* const kProcessInks[] = {"Cyan", "Magenta", "Yellow", "Black"};

// A name a colour space may take for an extra ink: its own, unless it is empty, names an earlier
// ink (a plate is made once per name) or is one of the names DeviceN keeps for itself.
std::string extraInkName(const TestChartGenerator& generator, int ink,
                         const std::vector<std::string>& earlier)
{
    std::string name;
    if (std::size_t(ink - 4) < generator.extraInks.size()) {
        name = generator.extraInks[std::size_t(ink - 4)].name;
        name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
    }
    const bool taken = std::find(earlier.begin(), earlier.end(), name) != earlier.end();
    if (name.empty() || taken || name == "All" || name == "None") {
        name = "Ink " + std::to_string(ink + 1);
    }
    return name;
}

// A PDF name object: every byte outside the printable ASCII, and every delimiter, as #xx.
QByteArray pdfName(const std::string& name)
{
    static const QByteArray delimiters("()<>[]{}/%#");
    QByteArray out("/");
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < '!' || byte > '~' || delimiters.contains(c)) {
            out += '#' + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
        } else {
            out += c;
        }
    }
    return out;
}

// A PostScript string: parentheses, backslashes and unprintable bytes escaped.
QByteArray postScriptString(const std::string& text)
{
    QByteArray out("(");
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < ' ' || byte > '~') {
            out += '\\' + QByteArray::number(byte, 8).rightJustified(3, '0');
        } else {
            out += c;
        }
    }
    return out + ')';
}

QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 4);
}

} // namespace

InkSpace::InkSpace(const TestChartGenerator& generator, int inks)
{
    for (int i = 0; i < inks; ++i) {
        names_.push_back(i < 4 ? std::string(kProcessInks[i]) : extraInkName(generator, i, names_));
        if (i < 4) {
            continue;
        }
        double rgb[3] = {0, 0, 0};
        if (std::size_t(i - 4) < generator.extraInks.size()) {
            labToRgb(generator.extraInks[std::size_t(i - 4)].lab, rgb);
        }
        process_.push_back({1.0 - rgb[0], 1.0 - rgb[1], 1.0 - rgb[2], 0.0});
    }
}

std::string InkSpace::tiffInkNames() const
{
    std::string names;
    for (const std::string& name : names_) {
        names += name;
        names += '\0';
    }
    return names;
}

// Each process ink adds the CMYK of every extra ink by its tint, up to full ink. The N tints stay
// on the stack while the four sums are made on top of them; then they are rolled under and popped.
QByteArray InkSpace::tintTransform() const
{
    const int n = inks();
    QByteArray code("{");
    for (int j = 0; j < 4; ++j) {
        // With j sums made, the tint of process ink j lies n - 1 below the top.
        code += ' ' + QByteArray::number(n - 1) + " index";
        for (int i = 4; i < n; ++i) {
            const double share = process_[std::size_t(i - 4)][std::size_t(j)];
            if (share <= 0.0) {
                continue;
            }
            code += ' ' + QByteArray::number(n - i + j) + " index " + number(share) + " mul add";
        }
        code += " dup 1 gt { pop 1 } if";
    }
    code += ' ' + QByteArray::number(n + 4) + " 4 roll";
    for (int i = 0; i < n; ++i) {
        code += " pop";
    }
    return code + " }";
}

QByteArray InkSpace::pdfColorSpace(int functionObject) const
{
    QByteArray names;
    for (const std::string& name : names_) {
        names += (names.isEmpty() ? "" : " ") + pdfName(name);
    }
    return "[/DeviceN [" + names + "] /DeviceCMYK " + QByteArray::number(functionObject) + " 0 R]";
}

QByteArray InkSpace::pdfFunction() const
{
    QByteArray domain;
    for (int i = 0; i < inks(); ++i) {
        domain += i == 0 ? "0 1" : " 0 1";
    }
    const QByteArray code = tintTransform() + '\n';
    return "<< /FunctionType 4 /Domain [" + domain + "] /Range [0 1 0 1 0 1 0 1] /Length " +
           QByteArray::number(code.size()) + " >>\nstream\n" + code + "endstream\nendobj\n";
}

QByteArray InkSpace::postScriptColorSpace() const
{
    QByteArray names;
    for (const std::string& name : names_) {
        names += (names.isEmpty() ? "" : " ") + postScriptString(name) + " cvn";
    }
    return "[/DeviceN [" + names + "] /DeviceCMYK " + tintTransform() + "]";
}

QByteArray InkSpace::dscComments() const
{
    QByteArray custom = "%%DocumentCustomColors:";
    QByteArray cmyk;
    for (int i = 4; i < inks(); ++i) {
        const QByteArray name = postScriptString(names_[std::size_t(i)]);
        custom += (i == 4 ? " " : "\n%%+ ") + name;
        const auto& c = process_[std::size_t(i - 4)];
        cmyk += (i == 4 ? "%%CMYKCustomColor: " : "%%+ ") + number(c[0]) + ' ' + number(c[1]) + ' ' +
                number(c[2]) + ' ' + number(c[3]) + ' ' + name + '\n';
    }
    return "%%DocumentProcessColors: Cyan Magenta Yellow Black\n" + custom + '\n' + cmyk;
}

} // namespace quarzel::chart
