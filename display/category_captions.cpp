/*
 * Turns a cell state code into its caption: the normal form picks the table, the state's position
 * the entry.
 */
#include "display/category_captions.h"

#include "display/legends.h"
#include "texts/mark_phrases.h"

namespace mincard {

QString CategoryCaption(int state, NormalForm form, Language language) {
  // Other codes leave here, before Position's result serves as an index.
  if (!LegendTable::IsCategory(state)) return {};
  const MarkCaptionTable& captions = form == NormalForm::Dnf ? kDnfMarkCaptions : kCnfMarkCaptions;
  const Phrase& caption = captions[static_cast<std::size_t>(LegendTable::Position(state))];
  return QString::fromStdString(Message(caption).In(language));
}

}  // namespace mincard
