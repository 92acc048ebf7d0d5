#pragma once

#include "exportformat.h"

namespace DiaryExport
{

// The export as plain text in UTF-8, with the line ends of Windows, so that
// any editor shows it.
class PlainTextWriter : public FormatWriter
{
public:
    PlainTextWriter();

    void begin(QByteArray &out, const QString &title) const override;
    void entry(QByteArray &out, const EntryRow &row, const EntryText &text) override;

private:
    // The labels of the fields, in the user's language.
    std::array<QByteArray, 3> labels_;
};

} // namespace DiaryExport
