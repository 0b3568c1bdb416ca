#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace pelundo {
namespace {

/// A help text set on lines of a window's width, in each language's own script; a number makes each one new to the
/// cache of shaped texts.
void shapeAWrappedParagraph(benchmark::State& state) {
  static const std::string kParagraphs[] = {
      "Guild planets are held by their lords, who take what they yield and spend the funds on the shop and the army.",
      "Подъезд к объекту: члены гильдии укрепляют оборону взносами и берут задания, а командиры держат там отряды.",
      "保持陣営の指揮官はそこにチームを駐留させられます。"
      "星域をタップすると詳細が表示され、マップ上でそこへ向かえます。",
  };
  const std::string& paragraph = kParagraphs[state.range(0)];
  const std::vector<platform::TextRun> runs{{.text = paragraph, .bold = state.range(1) != 0}};
  static int count = 0;
  for (auto _ : state) {
    std::vector<platform::TextRun> fresh = runs;
    fresh[0].text += std::to_string(++count);
    benchmark::DoNotOptimize(platform::shapeText(fresh, {.size = 20, .wrapWidth = 700}));
  }
}
BENCHMARK(shapeAWrappedParagraph)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

/// A help text of many short prepositions and articles, set by the rules of its language, which keep each with the
/// word after it where that costs no line.
void shapeAParagraphByItsLanguage(benchmark::State& state) {
  static const std::pair<std::string, platform::TextLanguage> kParagraphs[] = {
      {"A fama sobe quando as frotas da facção vencem combates e mantêm planetas, e cai quando os perdem. Uma facção "
       "famosa abre mais da sua loja, e seus membros ganham salários maiores por dia.",
       platform::TextLanguage::Portuguese},
      {"Desafío: los gremios con flotas inscritas luchan por los ocho puestos. Un puesto vacío se toma al "
       "instante; uno ocupado se disputa en combate. Solo algunos cargos del gremio pueden desafiar.",
       platform::TextLanguage::Spanish},
  };
  const auto& [paragraph, language] = kParagraphs[state.range(0)];
  static int count = 0;
  for (auto _ : state) {
    const std::vector<platform::TextRun> runs{{.text = paragraph + std::to_string(++count)}};
    benchmark::DoNotOptimize(platform::shapeText(runs, {.size = 20, .wrapWidth = 700, .language = language}));
  }
}
BENCHMARK(shapeAParagraphByItsLanguage)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelundo
