#include "ExportDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <array>

#include "UserPrompts.h"

namespace {

struct FileType {
    pelorin::PictureFormat format;
    const char* filter;
};

constexpr std::array<FileType, 3> kFileTypes{{
    {pelorin::PictureFormat::Png, "PNG image (*.png)"},
    {pelorin::PictureFormat::Svg, "SVG drawing (*.svg)"},
    {pelorin::PictureFormat::Pdf, "PDF document (*.pdf)"},
}};

QString FilterOf(pelorin::PictureFormat format) {
    for (const FileType& type : kFileTypes)
        if (type.format == format) return QString::fromLatin1(type.filter);
    return {};
}

pelorin::PictureFormat FormatOf(const QString& filter) {
    for (const FileType& type : kFileTypes)
        if (filter == QLatin1String(type.filter)) return type.format;
    return kFileTypes[0].format;
}

// The scale's spin box and the size it gives, as the dialog's last row.
QSpinBox* AddScaleRow(QFileDialog& dialog, const ExportChoice& choice) {
    auto* scale = new QSpinBox;
    scale->setRange(pelorin::MinZoom, pelorin::MaxZoom);
    scale->setSuffix(QStringLiteral("x"));
    scale->setValue(choice.scale);
    auto* size = new QLabel;
    auto showSize = [size, units = choice.pictureUnits](int s) {
        size->setText(QStringLiteral("%1 x %2 pixels").arg(qint64(s) * units.width()).arg(qint64(s) * units.height()));
    };
    showSize(scale->value());
    QObject::connect(scale, &QSpinBox::valueChanged, size, showSize);
    auto* label = new QLabel(QStringLiteral("Sc&ale:"));
    label->setBuddy(scale);
    auto* row = new QHBoxLayout;
    row->addWidget(scale);
    row->addWidget(size);
    row->addStretch();
    // Qt's own file dialog lays itself out on a grid, its file type in the last row.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int last = grid->rowCount();
        grid->addWidget(label, last, 0);
        grid->addLayout(row, last, 1);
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
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("&Look in:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Files of &type:"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("&Cancel"));
    for (const auto& [label, field] : {std::pair{"lookInLabel", "lookInCombo"}, std::pair{"fileTypeLabel", "fileTypeCombo"}})
        if (auto* l = dialog.findChild<QLabel*>(QLatin1String(label)))
            l->setBuddy(dialog.findChild<QWidget*>(QLatin1String(field)));
}

}  // namespace

bool RunExportDialog(QWidget* parent, ExportChoice& choice) {
    QFileDialog dialog(parent, QStringLiteral("Export Picture"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileType& type : kFileTypes) filters << QString::fromLatin1(type.filter);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(FilterOf(choice.format));
    dialog.setDefaultSuffix(pelorin::PictureSuffix(choice.format));
    const QFileInfo suggested(choice.file);
    dialog.setDirectory(suggested.absolutePath());
    dialog.selectFile(suggested.fileName());
    QSpinBox* scale = AddScaleRow(dialog, choice);
    GiveAccessKeys(dialog);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { FollowFileType(dialog, filter); });

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    choice.file = dialog.selectedFiles().constFirst();
    choice.format = FormatOf(dialog.selectedNameFilter());
    choice.scale = std::int32_t(scale->value());
    return true;
}
