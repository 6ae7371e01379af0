#include "ManualWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QUrl>

#include <memory>
#include <vector>

namespace {

// The page, in millimetres; pages are painted at kResolutionDpi.
constexpr int kResolutionDpi = 300;
constexpr qreal kMarginLeftMm = 22;
constexpr qreal kMarginRightMm = 22;
constexpr qreal kMarginTopMm = 22;
constexpr qreal kMarginBottomMm = 24;
constexpr qreal kHeaderBaselineFromTopMm = 13;
constexpr qreal kFooterBaselineFromBottomMm = 12;
// A picture never takes more than this share of the text height, so that a
// tall screen leaves room for the words that explain it.
constexpr qreal kPictureMaxHeightShare = 0.42;
// Qt sizes images in 96-dpi pixels and scales them to the paint device.
constexpr qreal kImageUnitDpi = 96;

const char kFontFamily[] = "DejaVu Sans";
constexpr qreal kBodyPointSize = 10;
constexpr qreal kMarginPointSize = 8;
const char kBookTitle[] = "QLM4800 User Manual V1.1";
const char kBookCreator[] = "QLM Diagnostics";

// The book's look; the sources hold structure only. Qt's rich text reads a
// subset of CSS: font sizes, colours, margins and paddings (their points turned
// into pixels by pointsToPixels), borders and backgrounds of tables.
const char kStyleSheet[] = R"(
body { color: #1a1a1a; }
h1 { font-size: 20pt; color: #0b4f7a; margin-top: 0; margin-bottom: 14pt; }
h2 { font-size: 13.5pt; color: #0b4f7a; margin-top: 16pt; margin-bottom: 6pt; }
h3 { font-size: 11pt; color: #222222; margin-top: 10pt; margin-bottom: 4pt; }
p { margin-top: 0; margin-bottom: 6pt; line-height: 125%; }
li { margin-bottom: 3pt; }
ol, ul { margin-top: 0; margin-bottom: 6pt; }
p.picture { margin-top: 6pt; margin-bottom: 4pt; text-align: center; line-height: 100%; }
p.caption { font-size: 8.5pt; color: #555555; margin-bottom: 10pt; text-align: center; }
table.grid { border-collapse: collapse; margin-top: 4pt; margin-bottom: 8pt; }
table.grid td, table.grid th { border: 1px solid #9aa7b0; padding: 3pt; }
table.grid th { background-color: #e3edf3; }
table.note { background-color: #fff4d6; margin-top: 4pt; margin-bottom: 8pt; }
td.toc1 { font-weight: bold; padding-top: 6pt; }
td.toc2 { padding-left: 14pt; }
)";

qreal mm(qreal millimetres) { return millimetres * kResolutionDpi / 25.4; }

QSizeF textArea(const QPaintDevice &device)
{
  return QSizeF(device.width() - mm(kMarginLeftMm) - mm(kMarginRightMm),
                device.height() - mm(kMarginTopMm) - mm(kMarginBottomMm));
}

QString attribute(const QString &tag, const QString &name)
{
  const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(name));
  const QRegularExpressionMatch m = re.match(tag);
  return m.hasMatch() ? m.captured(1) : QString();
}

// Qt's rich text reads lengths of margins, paddings and borders in pixels of
// 96 per inch only (and scales them to the paint device); a length in points
// would be dropped. The sources and the style sheet write them in points, as
// the fonts; this turns those points into such pixels.
QString pointsToPixels(const QString &html)
{
  static const QRegularExpression property(
      QStringLiteral("((?:margin|padding|border)(?:-[a-z]+)?\\s*:\\s*)([^;\"}]*)"));
  static const QRegularExpression points(QStringLiteral("(\\d+(?:\\.\\d+)?)pt"));
  QString out;
  int from = 0;
  auto it = property.globalMatch(html);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    QString value = m.captured(2);
    QString converted;
    int at = 0;
    auto p = points.globalMatch(value);
    while (p.hasNext()) {
      const QRegularExpressionMatch n = p.next();
      converted += value.mid(at, n.capturedStart() - at) +
                   QString::number(qRound(n.captured(1).toDouble() * kImageUnitDpi / 72)) + QStringLiteral("px");
      at = n.capturedEnd();
    }
    out += html.mid(from, m.capturedStart() - from) + m.captured(1) + converted + value.mid(at);
    from = m.capturedEnd();
  }
  return out + html.mid(from);
}

// One laid-out part of the book, on the writer's page size.
struct LaidOut {
  std::unique_ptr<QTextDocument> document;
  int pages = 0;
};

// The page a block's first line is on. Qt moves a line that would cross the
// end of a page to the next page, but leaves the block's own top behind.
int firstLinePage(const QTextBlock &block, qreal pageHeight)
{
  const QTextLayout *layout = block.layout();
  if (!layout || layout->lineCount() == 0)
    return -1;
  return int((layout->position().y() + layout->lineAt(0).y()) / pageHeight);
}

bool isPicture(const QTextBlock &block) { return block.text().contains(QChar::ObjectReplacementCharacter); }

// Starts a new page before every picture that Qt pushed over a page end (it
// would leave a sliver of the picture and a gap behind), before every heading
// whose next block is on the next page, and before a picture whose caption is.
// One change at a time, as each moves everything after it.
void keepTogether(QTextDocument &document)
{
  const qreal pageHeight = document.pageSize().height();
  constexpr int kMaxBreaks = 500;
  for (int round = 0; round < kMaxBreaks; ++round) {
    QTextBlock breakBefore;
    for (QTextBlock block = document.begin(); block.isValid() && !breakBefore.isValid(); block = block.next()) {
      if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        continue;
      const int page = firstLinePage(block, pageHeight);
      const QRectF rect = document.documentLayout()->blockBoundingRect(block);
      const QTextBlock next = block.next();
      const int nextPage = next.isValid() ? firstLinePage(next, pageHeight) : page;
      if (isPicture(block) && int(rect.top() / pageHeight) != page && rect.top() > 0)
        breakBefore = block;
      else if (block.blockFormat().headingLevel() > 0 && nextPage > page)
        breakBefore = block;
      else if (isPicture(block) && next.isValid() && next.text().size() < 200 && !isPicture(next) &&
               next.blockFormat().headingLevel() == 0 && nextPage > page && page > 0 &&
               next.charFormat().fontPointSize() < kBodyPointSize)
        breakBefore = block;
    }
    if (!breakBefore.isValid())
      return;
    // A heading goes to the new page with what it heads.
    while (breakBefore.previous().isValid() && breakBefore.previous().blockFormat().headingLevel() > 0 &&
           breakBefore.previous() != document.begin())
      breakBefore = breakBefore.previous();
    // The block after it follows on the same page now.
    const QTextBlock after = breakBefore.next();
    if (after.isValid() && (after.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
      QTextCursor afterCursor(after);
      QTextBlockFormat afterFormat = after.blockFormat();
      afterFormat.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
      afterCursor.setBlockFormat(afterFormat);
    }
    QTextCursor cursor(breakBefore);
    QTextBlockFormat format = breakBefore.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
  }
}

// Builds a document from HTML: pictures loaded from the source folder and sized
// to the text area, the book's font and style sheet, paginated to the page.
bool layOut(const QString &html, const QString &folder, QPaintDevice &device, LaidOut &out,
            QStringList *pictures, QString *error)
{
  const QSizeF area = textArea(device);
  const qreal toImageUnits = kImageUnitDpi / device.logicalDpiX();
  auto document = std::make_unique<QTextDocument>();
  document->documentLayout()->setPaintDevice(&device);
  document->setDefaultFont(QFont(QString::fromLatin1(kFontFamily), kBodyPointSize));
  document->setDefaultStyleSheet(pointsToPixels(QString::fromLatin1(kStyleSheet)));
  document->setDocumentMargin(0);
  document->setPageSize(area);

  static const QRegularExpression imgTag(QStringLiteral("<img\\s[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
  QString rewritten;
  int from = 0;
  auto it = imgTag.globalMatch(html);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    const QString tag = m.captured(0);
    const QString src = attribute(tag, QStringLiteral("src"));
    const QString path = QDir(folder).filePath(src);
    QImage image(path);
    if (src.isEmpty() || image.isNull()) {
      *error = QStringLiteral("picture not found or unreadable: %1").arg(path);
      return false;
    }
    if (pictures && !pictures->contains(src))
      pictures->append(src);
    bool ok = false;
    qreal share = attribute(tag, QStringLiteral("data-width")).toDouble(&ok) / 100.0;
    if (!ok || share <= 0 || share > 1)
      share = 1.0;
    qreal width = area.width() * share;
    qreal height = width * image.height() / image.width();
    const qreal maxHeight = area.height() * kPictureMaxHeightShare;
    if (height > maxHeight) {
      width *= maxHeight / height;
      height = maxHeight;
    }
    document->addResource(QTextDocument::ImageResource, QUrl(src), image);
    rewritten += html.mid(from, m.capturedStart() - from);
    rewritten += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                     .arg(src.toHtmlEscaped())
                     .arg(qRound(width * toImageUnits))
                     .arg(qRound(height * toImageUnits));
    from = m.capturedEnd();
  }
  rewritten += html.mid(from);
  document->setHtml(pointsToPixels(rewritten));
  keepTogether(*document);
  out.pages = document->pageCount();
  out.document = std::move(document);
  return true;
}

// The headings of a laid-out chapter, with the page (0-based, in the chapter)
// each starts on.
QList<ManualEntry> headings(QTextDocument &document)
{
  QList<ManualEntry> found;
  const qreal pageHeight = document.pageSize().height();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level != 1 && level != 2)
      continue;
    ManualEntry entry;
    entry.level = level;
    entry.title = block.text().simplified();
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    entry.page = int(rect.top() / pageHeight);
    found.append(entry);
  }
  return found;
}

// The contents as HTML: the heading of contents.html, then one row an entry.
QString contentsHtml(const QString &head, const QList<ManualEntry> &entries, bool placeholders)
{
  QString rows;
  for (const ManualEntry &e : entries) {
    rows += QStringLiteral("<tr><td class=\"%1\">%2</td><td align=\"right\"%3>%4</td></tr>\n")
                .arg(e.level == 1 ? "toc1" : "toc2", e.title.toHtmlEscaped(),
                     e.level == 1 ? " style=\"font-weight: bold; padding-top: 6pt;\"" : "",
                     placeholders ? QStringLiteral("888") : QString::number(e.page));
  }
  return head + QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n") + rows +
         QStringLiteral("</table>\n");
}

void paintPage(QPainter &painter, QTextDocument &document, int page)
{
  const qreal height = document.pageSize().height();
  const qreal width = document.pageSize().width();
  painter.save();
  painter.translate(mm(kMarginLeftMm), mm(kMarginTopMm) - page * height);
  QAbstractTextDocumentLayout::PaintContext context;
  // A line moved to the next page starts right at the page end; at fractional
  // positions its first row of pixels would bleed onto this page.
  constexpr qreal kPageEndGuard = 3;
  context.clip = QRectF(0, page * height, width, height - kPageEndGuard);
  painter.setClipRect(context.clip);
  document.documentLayout()->draw(&painter, context);
  painter.restore();
}

void paintMargins(QPainter &painter, const QPaintDevice &device, int pageNumber, const QString &chapter)
{
  painter.save();
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPointSizeF(kMarginPointSize);
  painter.setFont(font);
  painter.setPen(QColor(0x55, 0x55, 0x55));
  const qreal left = mm(kMarginLeftMm);
  const qreal right = device.width() - mm(kMarginRightMm);
  const qreal footer = device.height() - mm(kFooterBaselineFromBottomMm);
  const QFontMetricsF metrics(font, const_cast<QPaintDevice *>(&device));
  painter.drawText(QPointF(left, footer), QString::fromLatin1(kBookTitle));
  const QString number = QString::number(pageNumber);
  painter.drawText(QPointF(right - metrics.horizontalAdvance(number), footer), number);
  QPen rule(QColor(0x9a, 0xa7, 0xb0));
  rule.setWidthF(mm(0.2));
  painter.setPen(rule);
  painter.drawLine(QPointF(left, footer - metrics.ascent() - mm(2)),
                   QPointF(right, footer - metrics.ascent() - mm(2)));
  if (!chapter.isEmpty()) {
    const qreal header = mm(kHeaderBaselineFromTopMm);
    painter.setPen(QColor(0x55, 0x55, 0x55));
    painter.drawText(QPointF(right - metrics.horizontalAdvance(chapter), header), chapter);
    painter.setPen(rule);
    painter.drawLine(QPointF(left, header + mm(2)), QPointF(right, header + mm(2)));
  }
  painter.restore();
}

// QPdfWriter stamps the time of writing; a fixed stamp of the same length keeps
// the byte offsets of the file valid and the same sources giving the same file.
void fixCreationDate(const QString &pdfFile)
{
  QFile file(pdfFile);
  if (!file.open(QIODevice::ReadWrite))
    return;
  QByteArray bytes = file.readAll();
  const QByteArray key("/CreationDate (D:");
  const int at = bytes.indexOf(key);
  // "D:" and fourteen digits of date and time; the zone after them stays.
  const QByteArray fixed("20260101000000");
  if (at < 0 || at + key.size() + fixed.size() > bytes.size())
    return;
  file.seek(at + key.size());
  file.write(fixed);
}

} // namespace

bool ManualWriter::readSource(const QString &file, Source &source)
{
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) {
    lastError_ = QStringLiteral("cannot read %1").arg(file);
    return false;
  }
  source.html = QString::fromUtf8(in.readAll());
  source.folder = QFileInfo(file).absolutePath();
  return true;
}

bool ManualWriter::load(const QString &titleFile, const QString &contentsFile, const QStringList &chapterFiles)
{
  if (!readSource(titleFile, title_) || !readSource(contentsFile, contents_))
    return false;
  for (const QString &file : chapterFiles) {
    Source source;
    if (!readSource(file, source))
      return false;
    chapters_.append(source);
  }
  if (chapters_.isEmpty()) {
    lastError_ = QStringLiteral("no chapters");
    return false;
  }
  return true;
}

bool ManualWriter::write(const QString &pdfFile)
{
  // The writer closes its file only when it goes.
  if (!writePages(pdfFile))
    return false;
  fixCreationDate(pdfFile);
  return true;
}

bool ManualWriter::writePages(const QString &pdfFile)
{
  QPdfWriter writer(pdfFile);
  writer.setResolution(kResolutionDpi);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  writer.setTitle(QString::fromLatin1(kBookTitle));
  writer.setCreator(QString::fromLatin1(kBookCreator));

  pictures_.clear();
  entries_.clear();
  LaidOut title;
  if (!layOut(title_.html, title_.folder, writer, title, &pictures_, &lastError_))
    return false;
  std::vector<LaidOut> chapters;
  QList<QList<ManualEntry>> chapterHeadings;
  for (const Source &source : chapters_) {
    LaidOut chapter;
    if (!layOut(source.html, source.folder, writer, chapter, &pictures_, &lastError_))
      return false;
    const QList<ManualEntry> found = headings(*chapter.document);
    if (found.isEmpty() || found.first().level != 1) {
      lastError_ = QStringLiteral("a chapter does not begin with its <h1> title");
      return false;
    }
    chapterHeadings.append(found);
    chapters.push_back(std::move(chapter));
  }

  // The contents' length with three-digit page numbers, then the real numbers.
  QList<ManualEntry> entries;
  for (const QList<ManualEntry> &found : chapterHeadings)
    entries += found;
  LaidOut contents;
  if (!layOut(contentsHtml(contents_.html, entries, true), contents_.folder, writer, contents, nullptr,
              &lastError_))
    return false;
  int page = title.pages + contents.pages + 1;
  entries.clear();
  for (int i = 0; i < int(chapters.size()); ++i) {
    for (ManualEntry e : chapterHeadings[i]) {
      e.page += page;
      entries.append(e);
    }
    page += chapters[i].pages;
  }
  pageCount_ = page - 1;
  entries_ = entries;
  const int contentsPages = contents.pages;
  if (!layOut(contentsHtml(contents_.html, entries, false), contents_.folder, writer, contents, nullptr,
              &lastError_))
    return false;
  if (contents.pages != contentsPages) {
    lastError_ = QStringLiteral("the contents changed length with their page numbers");
    return false;
  }

  QPainter painter;
  if (!painter.begin(&writer)) {
    lastError_ = QStringLiteral("cannot write %1").arg(pdfFile);
    return false;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  int pageNumber = 0;
  auto next = [&]() {
    if (pageNumber > 0)
      writer.newPage();
    ++pageNumber;
  };
  for (int p = 0; p < title.pages; ++p) {
    next();
    paintPage(painter, *title.document, p);
  }
  for (int p = 0; p < contents.pages; ++p) {
    next();
    paintPage(painter, *contents.document, p);
    paintMargins(painter, writer, pageNumber, QString());
  }
  for (int i = 0; i < int(chapters.size()); ++i) {
    const QString chapterTitle = chapterHeadings[i].first().title;
    for (int p = 0; p < chapters[i].pages; ++p) {
      next();
      paintPage(painter, *chapters[i].document, p);
      paintMargins(painter, writer, pageNumber, p == 0 ? QString() : chapterTitle);
    }
  }
  if (!painter.end()) {
    lastError_ = QStringLiteral("cannot finish %1").arg(pdfFile);
    return false;
  }
  return true;
}

QString ManualWriter::report() const
{
  QString text = QStringLiteral("pages %1\n").arg(pageCount_);
  for (const ManualEntry &e : entries_)
    text += QStringLiteral("%1 %2 %3\n").arg(e.level == 1 ? "chapter" : "section").arg(e.page).arg(e.title);
  for (const QString &picture : pictures_)
    text += QStringLiteral("picture %1\n").arg(picture);
  return text;
}
