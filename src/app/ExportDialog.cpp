#include "ExportDialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <array>

#include "AccessibleText.h"
#include "DialogFit.h"
#include "ExportCommands.h"
#include "MessageBox.h"
#include "SaveFileDialog.h"
#include "UserPrompts.h"

namespace {

struct FileType {
    pelorin::PictureFormat format;
    const char* filter;
};

constexpr std::array<FileType, 3> kFileTypes{{
    {pelorin::PictureFormat::Png, QT_TRANSLATE_NOOP("ExportDialog", "PNG image (*.png)")},
    {pelorin::PictureFormat::Svg, QT_TRANSLATE_NOOP("ExportDialog", "SVG drawing (*.svg)")},
    {pelorin::PictureFormat::Pdf, QT_TRANSLATE_NOOP("ExportDialog", "PDF document (*.pdf)")},
}};

// The file type as the dialog lists it, in the window's language.
QString FilterText(const FileType& type) { return QCoreApplication::translate("ExportDialog", type.filter); }

QString FilterOf(pelorin::PictureFormat format) {
    for (const FileType& type : kFileTypes)
        if (type.format == format) return FilterText(type);
    return {};
}

pelorin::PictureFormat FormatOf(const QString& filter) {
    for (const FileType& type : kFileTypes)
        if (filter == FilterText(type)) return type.format;
    return kFileTypes[0].format;
}

// The choice the dialog holds now: the file as it will be written, its format, the scale.
ExportChoice ChoiceIn(const QFileDialog& dialog, const QString& typed, const QSpinBox& scale,
                      const ExportChoice& offered) {
    ExportChoice choice = offered;
    choice.file = typed;
    choice.format = FormatOf(dialog.selectedNameFilter());
    choice.scale = std::int32_t(scale.value());
    return FinalExportChoice(choice);
}

pelorin::PictureSize SizeOf(const ExportChoice& choice) {
    return {std::int64_t(choice.scale) * choice.pictureUnits.width(),
            std::int64_t(choice.scale) * choice.pictureUnits.height()};
}

// The scale's spin box and what the picture will be at that scale in the file type
// chosen, as the dialog's last row, kept up to date.
QSpinBox* AddScaleRow(QFileDialog& dialog, const ExportChoice& choice) {
    auto* scale = new QSpinBox;
    scale->setRange(pelorin::MinZoom, pelorin::MaxZoom);
    scale->setSuffix(QStringLiteral("x"));
    scale->setValue(choice.scale);
    auto* size = new QLabel;
    size->setObjectName(QStringLiteral("pictureSizeNote"));
    size->setWordWrap(true);
    auto showSize = [&dialog, scale, size, units = choice.pictureUnits] {
        const pelorin::PictureSize pixels{std::int64_t(scale->value()) * units.width(),
                                          std::int64_t(scale->value()) * units.height()};
        size->setText(PictureSizeNote(FormatOf(dialog.selectedNameFilter()), pixels));
    };
    showSize();
    QObject::connect(scale, &QSpinBox::valueChanged, size, showSize);
    QObject::connect(&dialog, &QFileDialog::filterSelected, size, showSize);
    SetAccessibleTexts({{scale, QCoreApplication::translate("ExportDialog", "Scale"),
                         QCoreApplication::translate(
                             "ExportDialog", "How many pixels, or points in an SVG or PDF, each drawing unit takes")}});
    auto* label = new QLabel(QCoreApplication::translate("ExportDialog", "Sc&ale:"));
    label->setBuddy(scale);
    auto* row = new QHBoxLayout;
    row->addWidget(scale);
    row->addWidget(size, 1);
    // Qt's own file dialog lays itself out on a grid, its file type in the last row.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int last = grid->rowCount();
        grid->addWidget(label, last, 0);
        grid->addLayout(row, last, 1, 1, grid->columnCount() - 1);
    } else {
        row->insertWidget(0, label);
        dialog.layout()->addItem(row);
    }
    return scale;
}

// A name typed with a picture format's extension takes the extension of the file type
// chosen now; any other name gets it as the default suffix when accepted.
void FollowFileType(QFileDialog& dialog, const QString& filter) {
    const QString suffix = pelorin::PictureSuffix(FormatOf(filter));
    dialog.setDefaultSuffix(suffix);
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit || !pelorin::PictureFormatOf(edit->text())) return;
    const QString text = edit->text();
    edit->setText(text.left(text.lastIndexOf(QLatin1Char('.')) + 1) + suffix);
}

// Qt's own labels and Cancel have no access keys; the fields are found by the names Qt
// gives them.
void GiveAccessKeys(QFileDialog& dialog) {
    dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("ExportDialog", "&Look in:"));
    dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("ExportDialog", "Files of &type:"));
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("ExportDialog", "&Cancel"));
    for (const auto& [label, field] : {std::pair{"lookInLabel", "lookInCombo"}, std::pair{"fileTypeLabel", "fileTypeCombo"}})
        if (auto* l = dialog.findChild<QLabel*>(QLatin1String(label)))
            l->setBuddy(dialog.findChild<QWidget*>(QLatin1String(field)));
}

}  // namespace

bool RunExportDialog(QWidget* parent, ExportChoice& choice) {
    QSpinBox* scale = nullptr;
    TSaveFileDialog* self = nullptr;
    // The file a name stands for is the one asked about; a PNG too large is refused here,
    // with the name and the scale kept.
    TSaveFileDialog dialog(
        parent, QCoreApplication::translate("ExportDialog", "Export Picture"),
        [&](const QString& typed) { return ChoiceIn(*self, typed, *scale, choice).file; },
        [&](const QString& file) {
            const ExportChoice chosen = ChoiceIn(*self, file, *scale, choice);
            if (chosen.format != pelorin::PictureFormat::Png || pelorin::RasterSizeAllowed(SizeOf(chosen))) return true;
            ShowMessageBox(self, PngTooLargeMessage(SizeOf(chosen), PngInstead()));
            return false;
        });
    self = &dialog;
    QStringList filters;
    for (const FileType& type : kFileTypes) filters << FilterText(type);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(FilterOf(choice.format));
    dialog.setDefaultSuffix(pelorin::PictureSuffix(choice.format));
    const QFileInfo suggested(choice.file);
    dialog.setDirectory(suggested.absolutePath());
    dialog.selectFile(suggested.fileName());
    scale = AddScaleRow(dialog, choice);
    GiveAccessKeys(dialog);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { FollowFileType(dialog, filter); });
    FitDialogToScreen(dialog);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    choice = ChoiceIn(dialog, dialog.FinalFile(), *scale, choice);
    return true;
}
