// The exponential-smoothing reports against statsmodels and the textbook recursions
// (reference/exponential_smoothing.py), the mended recursions on exact series, their cells,
// names and charts as laid out, and the live parameter cells.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/timeseries/Dorn_TimeSeries.h"
#include "analyses/timeseries/frmTsES.h"
#include "platform/chart/chart_objects.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "ts_fixture.h"

namespace timeseries_smoothing_test {

using namespace ts_testing;
using namespace Dorn_TimeSeries;
using platform::sheet::Worksheet;

// Marks a period whose cell must hold no number. NaN compares unequal even to itself, so
// expectColumn tests for it with isnan and not by value.
constexpr double N_ = NAN;

// The statistics block's values from "Total Standard Error" down: Total Standard Error, ME,
// MAE, MPE, MAPE, MSE, RMSE, SDE.
struct Statistics {
  // The order is that of the eight report rows from top to bottom, and the constants below are
  // filled by position. Moving a field would silently pair numbers with the wrong rows.
  double total, me, mae, mpe, mape, mse, rmse, sde;
};

// reference/exponential_smoothing.py: α 0.3, Holt's γ 0.4, the average of the first 3.
const std::vector<double> kSimpleFFirst = {N_, -4.2, -3.81, -3.7169999999999996, -2.9318999999999997, -2.5923299999999996, -1.6346309999999997, -0.5742416999999999, -0.28196918999999987, 0.6426215670000001, 1.4998350969, 1.6798845678299998, 2.6459191974809997, 3.5321434382367, 3.79250040676569, 4.694750284735983, 5.416325199315188, 5.651427639520631, 6.625999347664441, 7.458199543365108};
// Each value is the root mean square of the three errors before its period, so the first is at
// period 5. There the errors of periods 2 to 4 are 1.3, 0.31 and 2.617; their squares add up to
// 8.6348, and the root of a third of that is 1.6965.
const std::vector<double> kSimpleSEFirst = {N_, N_, N_, N_, 1.696544429126452, 1.65589719990906, 2.471224894588376, 2.82641025242627, 2.80676171801122, 2.7653388752127737, 2.490802580662284, 2.4510775527235515, 2.5095785049011687, 2.5466274884785514, 2.5722177069671677, 2.4849428030246123, 2.2791412862360967, 2.2689517542476563, 2.3771547956381602, 2.5074853401802764};
// The total is the sum of the sixteen numbers in the column above. ME equals MAE because none of
// the errors is negative: the forecast lags behind a rising series. RMSE divides by the 19 errors
// and SDE by 18, hence 2.357 against 2.421.
constexpr Statistics kSimpleStatisticsFirst{38.71015718233368, 2.079077136904487, 2.079077136904487, 0.5949116321413049, 0.9680454777270562, 5.554032208181996, 2.356699431022547, 2.421278495564068};
// The level starts at the first observation. Period 2 gives 0.3·(-2.9) + 0.7·(-4.2 + 0) = -3.81,
// and period 3 gives 0.3·(-3.5) + 0.7·(-3.81 + 0.156) = -3.6078, already using the trend of the
// period before.
const std::vector<double> kHoltLevelFirst = {-4.2, -3.81, -3.6078, -2.733324, -2.1351919199999996, -0.9562764335999996, 0.4457175789120003, 1.15162727820096, 2.2755687943191165, 3.335259600283532, 3.6768120124245987, 4.566681259432394, 5.439587981205962, 5.709872128702745, 6.461886376506164, 7.118869984787817, 7.3064941124104354, 8.115051708257017, 8.92523582035878, 9.159336400386962};
// The trend starts at 0 and follows the change in level: period 2 gives 0.4·(-3.81 + 4.2) + 0.6·0
// = 0.156.
const std::vector<double> kHoltTrendFirst = {0.0, 0.15600000000000006, 0.17448000000000002, 0.45447840000000006, 0.5119398720000002, 0.7787301177600001, 1.0280356756608, 0.8991852851120639, 0.9890877775145009, 1.0173289888944668, 0.7470183581931068, 0.8041587137189821, 0.8316579169408167, 0.6071084091632032, 0.6650707446192894, 0.6618358900842348, 0.47215118509958837, 0.6067137493983856, 0.6881018944797369, 0.5065013686991148};
// One entry more than the series has: the last is period 21, past the data. Forecasts begin at
// period 4, the level plus the trend of period 3: -3.6078 + 0.17448 = -3.43332.
const std::vector<double> kHoltFFirst = {N_, N_, N_, -3.43332, -2.2788456, -1.6232520479999994, -0.17754631583999947, 1.4737532545728003, 2.050812563313024, 3.2646565718336173, 4.352588589177999, 4.423830370617705, 5.370839973151376, 6.271245898146779, 6.316980537865948, 7.126957121125454, 7.7807058748720515, 7.778645297510024, 8.721765457655403, 9.613337714838517, 9.665837769086076};
// Unlike the simple and the Brown double reports, the window of three errors here includes the
// period's own. The first number is therefore at period 6, from the errors of periods 4 to 6.
const std::vector<double> kHoltSEFirst = {N_, N_, N_, N_, N_, 1.8811809234251016, 1.778420785606892, 1.8629720354943806, 1.417794832531096, 0.7680309013263262, 1.3772948965956944, 1.3361985128493077, 1.335840208251753, 1.1226179292443292, 1.1235929467615149, 1.1158846563020128, 0.9544047970741866, 1.1190463377404252, 1.1854773336903561, 1.1558012375805848};
constexpr Statistics kHoltStatisticsFirst{19.534558334473964, 0.16275557289172374, 1.141413037919206, -0.08671658127633299, 0.7385933029719292, 1.8998589141354585, 1.378353697036961, 1.4207744705859986};
// These are the simple method's forecasts moved up one period, since the value smoothed at period
// t is the simple forecast for t+1. Period 20 adds a last value that the simple column does not
// show.
const std::vector<double> kBrownS1First = {-4.2, -3.81, -3.7169999999999996, -2.9318999999999997, -2.5923299999999996, -1.6346309999999997, -0.5742416999999999, -0.28196918999999987, 0.6426215670000001, 1.4998350969, 1.6798845678299998, 2.6459191974809997, 3.5321434382367, 3.79250040676569, 4.694750284735983, 5.416325199315188, 5.651427639520631, 6.625999347664441, 7.458199543365108, 7.650739680355575};
// The same recursion applied to the first smoothing: 0.3·(-3.81) + 0.7·(-4.2) = -4.083 at period
// 2.
const std::vector<double> kBrownS2First = {-4.2, -4.083, -3.9731999999999994, -3.6608099999999992, -3.340265999999999, -2.828575499999999, -2.152275359999999, -1.5911835089999993, -0.9210419861999993, -0.19477886126999955, 0.36762016746000026, 1.0511098764663, 1.7954199449974197, 2.394544083527901, 3.0846059438903257, 3.784121720517784, 4.344313496218638, 5.028819251652379, 5.757633339166198, 6.325565241523011};
const std::vector<double> kBrownFFirst = {N_, N_, N_, -3.351, -1.8906000000000003, -1.5238500000000004, 0.07100399999999979, 1.6800920999999998, 1.5883369799999998, 2.8764266429999994, 3.9207121799999998, 3.55454799693, 4.924218227502, 6.0131770000071, 5.78958086853396, 6.994956485944066, 7.74804445474005, 7.518733558523479, 8.907685199110247, 9.88757983507784, 9.543846021544955, 10.111777923901768};
const std::vector<double> kBrownSEFirst = {N_, N_, N_, N_, N_, N_, 1.7875447017720518, 1.6190710866127325, 1.779007305118823, 1.4665139420332751, 1.0794453498715872, 1.3130072160243602, 1.355738134317204, 1.3640521665251621, 1.274004464926441, 1.1661857854597366, 1.1006545014111242, 1.0690217638771788, 1.1993571550412399, 1.2310852230688916};
constexpr Statistics kBrownStatisticsFirst{18.804688796059807, 0.2994326159194859, 1.2464450358988965, -0.06596716893169473, 0.7576725503700168, 1.9638336129519136, 1.4013684786493215, 1.4444975644705698};
// The third smoothing takes the second as its input: 0.3·(-4.083) + 0.7·(-4.2) = -4.1649 at period
// 2.
const std::vector<double> kTripleS3First = {-4.2, -4.1649, -4.10739, -3.9734159999999994, -3.7834709999999987, -3.497002349999999, -3.0935842529999986, -2.6428640297999983, -2.1263174167199983, -1.5468558500849987, -0.9725130448214989, -0.3654261684351592, 0.2828276655946144, 0.9163425909746004, 1.566821596849318, 2.2320116339498575, 2.8657021926304918, 3.514637310337058, 4.1875361189858, 4.828944855746963};
// Three entries lie past the data, and forecasts begin at period 5. From period 4 the three terms
// are -1.786686, 0.707454 and half of 0.076464, which add up to -1.041.
const std::vector<double> kTripleFFirst = {N_, N_, N_, N_, -1.0410000000000033, -0.9019500000000038, 1.1434889999999973, 2.979530399999997, 2.113916159999999, 3.6078309750000006, 4.6197672195, 3.49767287058, 5.288041239978, 6.470587640489701, 5.625815216869651, 7.183446269218861, 7.9115003572491895, 7.168739353857861, 9.077069188287268, 10.153843067768682, 9.193956333905192, 9.551954423678149, 9.87846244156353};
const std::vector<double> kTripleSEFirst = {N_, N_, N_, N_, N_, N_, 1.065245463984868, 1.7778394922063092, 1.6017695436770647, 1.5423267746279474, 1.5090356076144964, 1.6660708005707667, 1.6746210005379887, 1.455011205318881, 1.3860448946358164, 1.3751371279173237, 1.1992923827053896, 1.4063499063878269, 1.4178365217116353, 1.5620306314810657};
// Sixteen errors, periods 5 to 20, enter here. SDE divides their squares by 15, so it is larger
// than RMSE by the root of 16/15.
constexpr Statistics kTripleStatisticsFirst{20.638611353377378, -0.24989368492495007, 1.2357945562283534, -0.2737447342098219, 0.8126895676902305, 2.179730296050122, 1.476390969916208, 1.5248100370603972};
// The starting value is the mean of the first three observations, (-4.2 - 2.9 - 3.5)/3 = -3.5333.
// Its weight fades by 0.7 a period, so the column draws close to the first-observation one towards
// its end.
const std::vector<double> kSimpleFAverage = {N_, -3.533333333333333, -3.3433333333333333, -3.3903333333333334, -2.7032333333333334, -2.432263333333333, -1.5225843333333333, -0.49580903333333326, -0.22706632333333326, 0.6810535736666667, 1.5267375015666667, 1.6987162510966667, 2.6591013757676665, 3.5413709630373664, 3.7989596741261566, 4.699271771888309, 5.419490240321816, 5.653643168225271, 6.627550217757689, 7.459285152430381};
const std::vector<double> kSimpleSEAverage = {N_, N_, N_, N_, 1.374928159739426, 1.4243128959451135, 2.255074141789282, 2.6910056915523235, 2.6901783252948217, 2.688226668818384, 2.4434990829135343, 2.410962420037987, 2.484841140974615, 2.531516821401367, 2.558277166513928, 2.4760433207470336, 2.2735422352127572, 2.264135931411523, 2.3742735162161113, 2.5056273970949734};
// ME and MAE differ here because the higher start makes one error negative: -3.5 + 3.3433 =
// -0.1567 at period 3. Twice that over 19 errors is the gap of 0.0165.
constexpr Statistics kSimpleStatisticsAverage{37.446444915663186, 1.9622513929885268, 1.9787426210587022, 0.6060197824639694, 0.9009996048866232, 5.225558797155266, 2.285948117774169, 2.348588431211277};
const std::vector<double> kHoltLevelAverage = {-3.533333333333333, -3.3433333333333333, -3.337133333333333, -2.632337333333333, -2.165099653333333, -1.074221318933333, 0.280300073418667, 0.9728290392548268, 2.108859830629559, 3.1970182049163247, 3.5750868823271014, 4.502724530635393, 5.40974394077495, 5.707488254979646, 6.479010684325376, 7.14759510274834, 7.339892783314616, 8.147714025713253, 8.953463212306708, 9.181072057445324};
// Only the level takes its start from the average; the trend begins at 0 as before. Period 2 gives
// 0.4·(-3.3433 + 3.5333) = 0.076.
const std::vector<double> kHoltTrendAverage = {0.0, 0.07599999999999998, 0.04808000000000007, 0.31076640000000005, 0.37335491200000015, 0.6603642809600001, 0.9380271255168, 0.8398278616445438, 0.9583090335366191, 1.0102487698366778, 0.7573767328663173, 0.8254810990431072, 0.8580964234816871, 0.6339555797708907, 0.6889823196008262, 0.6808231591296816, 0.4854129677043191, 0.6143762775820463, 0.6909254411866101, 0.5055988027674121};
const std::vector<double> kHoltFAverage = {N_, N_, N_, -3.289053333333333, -2.321570933333333, -1.7917447413333327, -0.41385703797333284, 1.218327198935467, 1.8126569008993707, 3.0671688641661783, 4.2072669747530025, 4.332463615193419, 5.3282056296785, 6.267840364256637, 6.341443834750537, 7.167993003926202, 7.8284182618780225, 7.825305751018934, 8.762090303295299, 9.64438865349332, 9.686670860212736};
const std::vector<double> kHoltSEAverage = {N_, N_, N_, N_, N_, 1.8959987379014462, 1.9447719265055718, 1.9785547506864654, 1.5273550331687702, 0.7814193479403144, 1.3665971474643996, 1.2845251318562814, 1.2697170066203014, 1.1379509881308816, 1.1214534561263367, 1.1111142202938402, 0.9775211576378693, 1.12714045457132, 1.1851360745445647, 1.1470299070471486};
constexpr Statistics kHoltStatisticsAverage{19.85628534049551, 0.22427392292520257, 1.1694779767184555, -0.006807659448546512, 0.7245438231071812, 1.947603749851552, 1.3955657454421673, 1.438516243987976};
const std::vector<double> kBrownS1Average = {-3.533333333333333, -3.3433333333333333, -3.3903333333333334, -2.7032333333333334, -2.432263333333333, -1.5225843333333333, -0.49580903333333326, -0.22706632333333326, 0.6810535736666667, 1.5267375015666667, 1.6987162510966667, 2.6591013757676665, 3.5413709630373664, 3.7989596741261566, 4.699271771888309, 5.419490240321816, 5.653643168225271, 6.627550217757689, 7.459285152430381, 7.6514996067012655};
// The second smoothing starts at the same average as the first, and so does the third below. At
// period 1 the three are equal, so neither a slope nor a curvature is assumed there.
const std::vector<double> kBrownS2Average = {-3.533333333333333, -3.476333333333333, -3.4505333333333326, -3.2263433333333325, -2.9881193333333327, -2.5484588333333327, -1.9326638933333329, -1.420984622333333, -0.790373163533333, -0.09523996400333312, 0.4429469005266668, 1.1077932430989665, 1.8378665590804864, 2.4261944935941875, 3.108117677082424, 3.801529446054241, 4.35716356270555, 5.038279559221191, 5.764581237183948, 6.330656748039143};
const std::vector<double> kBrownFAverage = {N_, N_, N_, -3.3043333333333336, -1.9559333333333335, -1.6381833333333333, -0.05704933333333334, 1.5568407666666666, 1.478531246666667, 2.783091769666667, 3.8438481666666666, 3.492672466196667, 4.875255851008667, 5.974948682975767, 5.7600527891718265, 6.972349050182431, 7.730862803561209, 7.505756890396301, 8.89793687280983, 9.880290745639575, 9.53841797621859, 10.104493487073785};
const std::vector<double> kBrownSEAverage = {N_, N_, N_, N_, N_, N_, 1.8159355056921305, 1.7188971203609984, 1.8419000412738178, 1.5181789879719625, 1.0952195573153274, 1.329316052856094, 1.3583733687156043, 1.3597587160086941, 1.289223050640093, 1.1672200073698715, 1.0921306881971171, 1.0710315727723916, 1.1977408647107275, 1.2301113981653113};
constexpr Statistics kBrownStatisticsAverage{19.085036932050137, 0.3531212489249643, 1.2692143272202447, -0.02370566229611766, 0.757202578642156, 2.0091448190627954, 1.4174430567267227, 1.461066860295661};
const std::vector<double> kTripleS3Average = {-3.533333333333333, -3.516233333333333, -3.4965233333333323, -3.4154693333333324, -3.2872643333333325, -3.0656226833333324, -2.725735046333332, -2.3343099191333323, -1.8711288924533322, -1.3383622139183324, -0.8039694795848327, -0.23044066277969283, 0.3900515037783609, 1.0008944007231089, 1.6330613836309031, 2.2836018023579046, 2.905670330462198, 3.5454530990898956, 4.2111915405181115, 4.847031102774421};
const std::vector<double> kTripleFAverage = {N_, N_, N_, N_, -1.2743333333333364, -1.1142833333333357, 0.9811356666666649, 2.8706850666666677, 2.051170026666667, 3.5803795416666677, 4.617022076166668, 3.5107397528466677, 5.310101211804667, 6.496763680230369, 5.65283868235732, 7.209283338660726, 7.935012090441289, 7.189402550143993, 9.094761767514322, 10.168687110089767, 9.206208207641852, 9.572957857351009, 9.90980862788826};
const std::vector<double> kTripleSEAverage = {N_, N_, N_, N_, N_, N_, 1.1632432325845137, 1.8154305007046532, 1.5821233296516626, 1.491251364719199, 1.516861599003164, 1.6605124748050368, 1.6682810987788226, 1.4617915118614855, 1.390016585851408, 1.3813447394402463, 1.2025235813047457, 1.408113801927974, 1.4176954266228818, 1.559784213011147};
constexpr Statistics kTripleStatisticsAverage{20.718973460266938, -0.2112103684534865, 1.2392270778701158, -0.2372831927887885, 0.8158947498041906, 2.1946105638382023, 1.4814218048341945, 1.5300058610216984};

// The traces print the number and not the name: 0 is Simple, 1 Brown, 2 Holt and 3 Triple.
enum class Engine { Simple, Brown, Holt, Triple };

// The tests put a series on the data sheet, let report() drive the matching dialog, and hand the
// sheet it returns to the two expect helpers. Those read the cells through shown(), so formulas
// and frozen values are compared in the same way.
class SmoothingTest : public TsTest {
 protected:
  // Runs the engine's dialog on A1:B(n+1) with `entries` and the report on a new sheet.
  Worksheet& report(Engine e, std::vector<std::pair<std::string, std::string>> entries, std::size_t n = 20) {
    // The list is a copy, so adding and removing entries here leaves the shared kFirst and
    // kAverage as they are.
    entries.emplace_back("chkOutputToNewSheet", "1");
    // Of the four dialogs only Holt's has the γ box, and looking up a missing control throws.
    // Dropping the entry lets one parameter list serve every engine.
    if (e != Engine::Holt) std::erase_if(entries, [](const auto& entry) { return entry.first == "txtModifyCoef"; });
    // The label line takes row 1, so n observations end at row n+1: 20 of them give A1:B21.
    const std::string selection = "A1:B" + std::to_string(n + 1);
    switch (e) {
      case Engine::Simple: run<frmTsEs1>(selection, entries); break;
      case Engine::Brown: run<frmTsBrownEs2>(selection, withLabel(entries)); break;
      case Engine::Holt: run<frmTsHoltEs2>(selection, entries); break;
      case Engine::Triple: run<frmTsBrownEs3>(selection, entries); break;
    }
    // The streamed operand is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(messages().empty()) << messages().front();
    // Relies on the run leaving the new report sheet active, which is why the new-sheet entry is
    // added for every engine.
    return *app.activeSheet();
  }
  // The Brown double dialog opens with the label box cleared.
  static std::vector<std::pair<std::string, std::string>> withLabel(
      std::vector<std::pair<std::string, std::string>> entries) {
    // Without this tick the label line in row 1 would be taken as an observation, since the
    // selection made by report() includes it.
    entries.insert(entries.begin(), {"chkLabel", "1"});
    return entries;
  }
  // Column `col` from period 1 (sheet row 2) against `want`; NaN: no number (empty or empty text).
  void expectColumn(Worksheet& s, const std::string& col, const std::vector<double>& want, double tol = 1e-12) {
    // Index 0 is period 1 in row 2, so want[3] is compared with row 5. Rows beyond the end of the
    // list are not looked at.
    for (std::size_t i = 0; i < want.size(); ++i) {
      const std::string address = col + std::to_string(i + 2);
      const double got = shown(s, address);
      // shown() gives NaN or -1e300 for a cell without a number, and either will do where none is
      // expected. Where a number is expected, both fail the comparison below.
      if (std::isnan(want[i]))
        EXPECT_TRUE(std::isnan(got) || got == -1e300) << address;
      else
        EXPECT_NEAR(got, want[i], tol) << address;
    }
  }
  void expectStatistics(Worksheet& s, int firstRow, const Statistics& want) {
    // The array must keep the order of the report's rows. With firstRow 15 the total is read from
    // B15 and SDE from B22; with Holt's 16 they are B16 and B23.
    const double values[] = {want.total, want.me, want.mae, want.mpe, want.mape, want.mse, want.rmse, want.sde};
    for (int i = 0; i < 8; ++i)
      EXPECT_NEAR(shown(s, "B" + std::to_string(firstRow + i)), values[i], 1e-12) << "B" << firstRow + i;
  }
};

// γ is meant for Holt alone; report() removes it for the other engines.
const std::vector<std::pair<std::string, std::string>> kFirst = {{"txtSmoothCoef", "0.3"}, {"txtModifyCoef", "0.4"}};
// The tick for the average comes before n because the n box is disabled until that tick opens it.
const std::vector<std::pair<std::string, std::string>> kAverage = {
    {"txtSmoothCoef", "0.3"}, {"txtModifyCoef", "0.4"}, {"chkAvgTopN", "1"}, {"txtN", "3"}};

// Each engine runs once with each way of estimating the start, and its computed columns and eight
// statistics are compared with the constants above. The simple engine's G and H share one list,
// since its forecast cell just repeats the smoothed one beside it.
TEST_F(SmoothingTest, EveryEngineAgreesWithItsReferences) {
  struct Column {
    const char* col;
    const std::vector<double>* want;
  };
  struct Case {
    Engine engine;
    bool average;
    std::vector<Column> columns;  // the forecast column includes the periods past the data
    // Holt's report has an extra parameter row for γ, so its statistics begin at row 16 and the
    // others at row 15.
    int statisticsRow;
    const Statistics* statistics;
  } const cases[] = {
      {Engine::Simple, false, {{"G", &kSimpleFFirst}, {"H", &kSimpleFFirst}, {"J", &kSimpleSEFirst}}, 15,
       &kSimpleStatisticsFirst},
      {Engine::Simple, true, {{"G", &kSimpleFAverage}, {"H", &kSimpleFAverage}, {"J", &kSimpleSEAverage}}, 15,
       &kSimpleStatisticsAverage},
      {Engine::Holt, false,
       {{"G", &kHoltLevelFirst}, {"H", &kHoltTrendFirst}, {"I", &kHoltFFirst}, {"K", &kHoltSEFirst}}, 16,
       &kHoltStatisticsFirst},
      {Engine::Holt, true,
       {{"G", &kHoltLevelAverage}, {"H", &kHoltTrendAverage}, {"I", &kHoltFAverage}, {"K", &kHoltSEAverage}}, 16,
       &kHoltStatisticsAverage},
      {Engine::Brown, false,
       {{"G", &kBrownS1First}, {"H", &kBrownS2First}, {"K", &kBrownFFirst}, {"M", &kBrownSEFirst}}, 15,
       &kBrownStatisticsFirst},
      {Engine::Brown, true,
       {{"G", &kBrownS1Average}, {"H", &kBrownS2Average}, {"K", &kBrownFAverage}, {"M", &kBrownSEAverage}}, 15,
       &kBrownStatisticsAverage},
      {Engine::Triple, false,
       {{"G", &kBrownS1First}, {"H", &kBrownS2First}, {"I", &kTripleS3First}, {"M", &kTripleFFirst},
        {"O", &kTripleSEFirst}},
       15, &kTripleStatisticsFirst},
      {Engine::Triple, true,
       {{"G", &kBrownS1Average}, {"H", &kBrownS2Average}, {"I", &kTripleS3Average}, {"M", &kTripleFAverage},
        {"O", &kTripleSEAverage}},
       15, &kTripleStatisticsAverage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.engine)) + (c.average ? " average" : " first"));
    series(kSeries);
    Worksheet& s = report(c.engine, c.average ? kAverage : kFirst);
    for (const Column& col : c.columns) {
      SCOPED_TRACE(col.col);
      // Looser than the helper's default of 1e-12, because rounding differences can build up along
      // a recursion of twenty periods.
      expectColumn(s, col.col, *col.want, 1e-10);
    }
    expectStatistics(s, c.statisticsRow, *c.statistics);
  }
}

// x = t with α 0.5 and ES0 = x1: Brown's double forecasts the line; x = t²: the triple the parabola.
TEST_F(SmoothingTest, BrownForecastsFollowExactTrendAndCurvature) {
  std::vector<double> line, parabola;
  for (int t = 1; t <= 30; ++t) {
    if (t <= 20) line.push_back(t);
    parabola.push_back(double(t) * t);
  }
  series(line);
  Worksheet& brown = report(Engine::Brown, {{"txtSmoothCoef", "0.5"}});
  // Row 21 is period 20, forecast from period 19. The exact value would be 20; about 0.00007 of
  // the starting error is still there, so the expected numbers are not whole.
  EXPECT_NEAR(shown(brown, "K21"), 19.99993, 1e-5);
  EXPECT_NEAR(shown(brown, "K22"), 20.99996, 1e-5);
  EXPECT_NEAR(shown(brown, "K23"), 21.99994, 1e-5);
  // Periods past the data are numbered on: row 23 is period 22, the second of Brown's two.
  EXPECT_EQ(shown(brown, "D23"), 22);

  series(parabola);
  // The count must be passed, as the default of 20 would select only part of the parabola.
  Worksheet& triple = report(Engine::Triple, {{"txtSmoothCoef", "0.5"}}, 30);
  // Row 32 is period 31, the first past the data, so the three forecasts should be 31² = 961, 32²
  // = 1024 and 33² = 1089.
  EXPECT_NEAR(shown(triple, "M32"), 961, 1e-4);
  EXPECT_NEAR(shown(triple, "M33"), 1024, 1e-4);
  EXPECT_NEAR(shown(triple, "M34"), 1089, 1e-4);
  EXPECT_EQ(shown(triple, "D34"), 33);
  EXPECT_NEAR(shown(triple, "M31"), 900, 1e-4);  // period 30 from row 29
}

// Ten observations at A1: the parameter block, the table's formulas as mended, the names and
// where the chart stands.
TEST_F(SmoothingTest, CellMapsAtA1) {
  struct Case {
    Engine engine;
    // An expected text starting with an equals sign is compared with the cell's formula, anything
    // else with its displayed text. An empty one therefore means that the cell shows nothing.
    std::vector<std::pair<const char*, const char*>> cells;
    // The heights of the forecast ranges cover the periods past the data too. For Brown with n =
    // 10, nine rows from row 5 reach row 13: seven forecasts within the data and two beyond.
    // Holt's eight rows from row 5 end at row 12, and the triple's nine from row 6 end at row 14.
    std::vector<std::pair<const char*, const char*>> names;
    int chartRow;  // the sheet row of the chart's top
  } const cases[] = {
      {Engine::Simple,
       {{"A1", "Simple Exponential Smoothing"}, {"A2", "α(Smoothing Coefficient)"}, {"B2", "0.3"},
        {"A3", "How to Estimate ES0"}, {"B3", "1. First Observation"}, {"A4", "n for Estimate ES0"},
        {"A6", "Basic Statistics"}, {"B7", "=COUNT(F2:F1048576)"}, {"A14", "ES Statistics"},
        {"B20", "=IF($B$7-1<1,\"\",AVERAGE(OFFSET($K$2,1,,$B$7-1)^2))"}, {"G1", "Simple Exponential Smoothing"},
        {"G3", "=IF(LEFT($B$3,1)=\"1\",$F$2,AVERAGE(OFFSET($F$2,,,$B$4)))"}, {"G4", "=$B$2*F3+(1-$B$2)*G3"},
        {"H3", "=G3"}, {"J6", "=IF(D6>4,SQRT(SUMXMY2(F3:F5,G3:G5)/3),\"\")"}, {"K2", "=IF(D2>1,F2-H2,\"\")"},
        {"N2", "=IF(D2>1,IF(F2=0,\"\",ABS((F2-H2)/F2)),\"\")"}, {"G2", ""}, {"J5", ""}, {"D12", ""}},
       {{"XAxesSource1", "=OFFSET($E$2,,,$B$7)"}, {"ChartSource2", "=OFFSET($G$2,1,,$B$7-1)"},
        {"ChartSource3", "=OFFSET($H$2,1,,$B$7-1)"}, {"XAxesSource3", "=OFFSET($E$2,1,,$B$7-1)"}},
       14},
      {Engine::Brown,
       {{"A1", "Brown Quadratic Exponential Smoothing"}, {"G2", "=IF(LEFT($B$3,1)=\"1\",$F$2,AVERAGE(OFFSET($F$2,,,$B$4)))"},
        {"H2", "=G2"}, {"G3", "=$B$2*F3+(1-$B$2)*G2"}, {"H3", "=$B$2*G3+(1-$B$2)*H2"},
        {"I2", "=IF(D2>2,2*G2-H2,\"\")"}, {"J2", "=IF(D2>2,$B$2/(1-$B$2)*(G2-H2),\"\")"},
        {"K5", "=IF(D5>$B$7,OFFSET($I$1,$B$7,)+(D5-$B$7)*OFFSET($J$1,$B$7,),IF(D5>3,I4+J4,\"\"))"},
        {"K4", ""}, {"M8", "=IF(D8>5,SQRT(SUMXMY2(F5:F7,K5:K7)/3),\"\")"}, {"M7", ""},
        {"N2", "=IF(D2>3,F2-K2,\"\")"}, {"D13", "12"},
        {"K13", "=IF(D13>$B$7,OFFSET($I$1,$B$7,)+(D13-$B$7)*OFFSET($J$1,$B$7,),IF(D13>3,I12+J12,\"\"))"}},
       {{"ChartSource2", "=OFFSET($G$2,1,,$B$7-1)"}, {"ChartSource3", "=OFFSET($H$2,2,,$B$7-2)"},
        {"ChartSource4", "=OFFSET($K$2,3,,$B$7-1)"}, {"XAxesSource4", "=OFFSET($E$2,3,,$B$7-1)"}},
       15},
      {Engine::Holt,
       {{"A1", "Holt Quadratic Exponential Smoothing"}, {"A3", "γ(Modifying Coefficient)"}, {"B3", "0.4"},
        {"B4", "1. First Observation"}, {"A7", "Basic Statistics"}, {"B8", "=COUNT(F2:F1048576)"},
        {"G2", "=IF(LEFT($B$4,1)=\"1\",$F$2,AVERAGE(OFFSET($F$2,,,$B$5)))"}, {"H2", "0"},
        {"G3", "=$B$2*F3+(1-$B$2)*(G2+H2)"}, {"H3", "=$B$3*(G3-G2)+(1-$B$3)*H2"}, {"I4", ""}, {"I5", "=G4+H4"},
        {"K7", "=IF(D7>5,SQRT(SUMXMY2(F5:F7,I5:I7)/3),\"\")"}, {"K6", ""}, {"L2", "=IF(D2>3,F2-I2,\"\")"},
        {"D12", "11"}, {"I12", "=G11+H11"}, {"G12", ""}},
       {{"ChartSource2", "=OFFSET($G$2,1,,$B$8-1)"}, {"ChartSource3", "=OFFSET($I$2,3,,$B$8-2)"},
        {"XAxesSource3", "=OFFSET($E$2,3,,$B$8-2)"}},
       14},
      {Engine::Triple,
       {{"A1", "Brown Cubic Exponential Smoothing"}, {"I1", "Cubic Exponential Smoothing"}, {"L1", "ct"},
        {"G2", "=IF(LEFT($B$3,1)=\"1\",$F$2,AVERAGE(OFFSET($F$2,,,$B$4)))"}, {"H2", "=G2"}, {"I2", "=H2"},
        {"G9", "=$B$2*F9+(1-$B$2)*G8"}, {"H9", "=$B$2*G9+(1-$B$2)*H8"}, {"I9", "=$B$2*H9+(1-$B$2)*I8"},
        {"J9", "=IF(D9>3,3*G9-3*H9+I9,\"\")"},
        {"K9", "=IF(D9>3,((6-5*$B$2)*G9-(10-8*$B$2)*H9+(4-3*$B$2)*I9)*$B$2/(2*(1-$B$2)^2),\"\")"},
        {"L9", "=IF(D9>3,(G9-2*H9+I9)*$B$2^2/(1-$B$2)^2,\"\")"},
        {"M9", "=IF(D9>$B$7,OFFSET($J$1,$B$7,)+OFFSET($K$1,$B$7,)*(D9-$B$7)+0.5*OFFSET($L$1,$B$7,)*(D9-$B$7)^2,"
               "IF(D9>4,J8+K8+0.5*L8,\"\"))"},
        {"M5", ""}, {"O9", "=IF(D9>6,SQRT(SUMXMY2(F7:F9,M7:M9)/3),\"\")"}, {"O7", ""}, {"O8", "=IF(D8>6,SQRT(SUMXMY2(F6:F8,M6:M8)/3),\"\")"},
        {"P9", "=IF(D9>4,F9-M9,\"\")"}, {"B20", "=IF($B$7-4<1,\"\",AVERAGE(OFFSET($P$2,4,,$B$7-4)^2))"},
        {"B22", "=IF($B$7-5<1,\"\",SQRT(SUMXMY2(OFFSET(F6,,,$B$7-4),OFFSET(M6,,,$B$7-4))/($B$7-5)))"}, {"D14", "13"}},
       {{"XAxesSource1", "=OFFSET($E$2,,,$B$7)"}, {"ChartSource2", "=OFFSET($G$2,1,,$B$7-1)"},
        {"ChartSource4", "=OFFSET($I$2,3,,$B$7-3)"}, {"ChartSource5", "=OFFSET($M$2,4,,$B$7-1)"},
        {"XAxesSource5", "=OFFSET($E$2,4,,$B$7-1)"}},
       16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.engine));
    // Ten observations fill rows 2 to 11, so row 12 is the first past the data. It is blank for
    // Simple, while the numbering goes on by one period for Holt, two for Brown and three for
    // Triple.
    series(std::vector<double>(kSeries.begin(), kSeries.begin() + 10));
    Worksheet& s = report(c.engine, kFirst, 10);
    for (auto [address, want] : c.cells) {
      platform::sheet::Range cell = s.range(address);
      // The first character decides what is read. For an empty string it is the terminator, so the
      // text is compared.
      EXPECT_EQ(want[0] == '=' ? cell.formula() : cell.text(), want) << address;
    }
    for (auto [name, want] : c.names) EXPECT_EQ(refersTo(s, name), want) << name;
    // Stops the test when there is no chart, because Item(1) on the next line needs one.
    ASSERT_EQ(s.chartObjects().Count(), 1);
    // The expected row lies below the last table row of each engine, which is row 11, 13, 12 and
    // 14 in the order of the cases.
    EXPECT_DOUBLE_EQ(s.chartObjects().Item(1).Top(), s.range("D" + std::to_string(c.chartRow)).top());
    EXPECT_EQ(s.range("B2").interior().colorIndex(), 34);
    // The cell accepts the same span as the dialog's box. Keeping α away from 1 matters to the
    // Brown formulas, which divide by 1-α.
    EXPECT_EQ(s.range("B2").validation().formula1(), "0.001");
    EXPECT_EQ(s.range("B2").validation().formula2(), "0.999");
  }
}

// The parameter cells are live: another α and γ, the average method and another n recompute the
// report; cleared "Include formula" freezes it.
TEST_F(SmoothingTest, ParameterCellsRecomputeAndFreeze) {
  series(kSeries);
  // The starting coefficients differ from those of the reference lists, so the matches further
  // down can come only from recalculation.
  Worksheet& s = report(Engine::Holt, {{"txtSmoothCoef", "0.6"}, {"txtModifyCoef", "0.9"}});
  // The choices for n run from 2 to the number of observations, here 20.
  EXPECT_EQ(s.range("B5").validation().formula1(), "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
  EXPECT_EQ(s.range("B4").validation().formula1(), "1. First Observation, 2. Average of Top n Observations");
  s.range("B2").setValue(Value(0.3));
  s.range("B3").setValue(Value(0.4));
  expectColumn(s, "I", kHoltFFirst, 1e-10);
  // The formulas look only at the first character of this cell: a 1 picks the first observation,
  // and anything else averages the top n. Hence the digit in front of each choice has to stay.
  s.range("B4").setValue(Value("2. Average of Top n Observations"));
  // The second method takes its n from B5, and the reference lists were made with 3.
  s.range("B5").setValue(Value(3.0));
  expectColumn(s, "I", kHoltFAverage, 1e-10);
  // The statistics have to follow as well, since they are computed from the table's errors.
  expectStatistics(s, 16, kHoltStatisticsAverage);

  series(kSeries);
  Worksheet& frozen = report(Engine::Simple, {{"txtSmoothCoef", "0.3"}, {"chkIncludeFormula", "0"}});
  // G4 is a cell that holds the smoothing recursion when formulas are kept, so a plain value there
  // shows that the report was frozen.
  EXPECT_FALSE(frozen.range("G4").hasFormula());
  expectColumn(frozen, "H", kSimpleFFirst, 1e-10);
  // A live sheet would now give 0.9·(-2.9) + 0.1·(-4.2) = -3.03 in G4 where -3.81 stood. The
  // unchanged H column shows that nothing depends on α any more.
  frozen.range("B2").setValue(Value(0.9));
  expectColumn(frozen, "H", kSimpleFFirst, 1e-10);
}

// Chinese labels and method text; the method cell's leading digit still picks the method.
TEST_F(SmoothingTest, ChineseReport) {
  // The language is a global setting and not a dialog entry, so it has to be set before report()
  // opens the dialog.
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  series(kSeries);
  Worksheet& s = report(Engine::Triple, kAverage);
  EXPECT_EQ(s.range("A1").text(), "布朗三次指数平滑");
  EXPECT_EQ(s.range("A2").text(), "α(平滑系数)");
  EXPECT_EQ(s.range("B3").text(), "2、前n个数据的均值");
  // The list is split at the commas, so the choices themselves use the Chinese mark after the
  // digit and contain no comma.
  EXPECT_EQ(s.range("B3").validation().formula1(), "1、第一个数据, 2、前n个数据的均值");
  EXPECT_EQ(s.range("I1").text(), "三次指数平滑");
  EXPECT_EQ(s.range("A14").text(), "指数平滑统计量");
  expectColumn(s, "M", kTripleFAverage, 1e-10);
  // The report was made with the average, so typing the other choice must bring back the
  // first-observation forecasts.
  s.range("B3").setValue(Value("1、第一个数据"));
  expectColumn(s, "M", kTripleFFirst, 1e-10);
}

// Series too short for a forecast: no forecast and empty-text errors, the periods past the data
// still numbered; the first forecast and error where each engine starts them. The statistics
// of no error are empty, SDE of one error too; none is an error value.
TEST_F(SmoothingTest, ShortSeries) {
  struct Case {
    Engine engine;
    std::size_t n;
    const char* lastNumber;    // the last period past the data
    const char* noForecast;    // forecast cells without a number
    const char* emptyError;    // an error cell with the empty text
    const char* firstForecast;  // none when the series is too short
    int firstStatistic;        // the row of Total Standard Error
    const char* numbers;       // which of the eight statistics hold a number
  } const cases[] = {
      {Engine::Brown, 3, "D6", "K5", "N4", nullptr, 15, "--------"},
      {Engine::Brown, 4, "D7", "K4", "N4", "K5", 15, "-111111-"},
      {Engine::Holt, 3, "D5", "I5", "L4", nullptr, 16, "--------"},
      {Engine::Holt, 5, "D7", "I4", "L4", "I7", 16, "-1111111"},
      {Engine::Triple, 4, "D8", "M6", "P5", nullptr, 15, "--------"},
      {Engine::Triple, 5, "D9", "M5", "P5", "M6", 15, "-111111-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.engine)) + " n=" + std::to_string(c.n));
    // The cases differ in length, so the sheet is emptied first; otherwise rows of a longer series
    // would remain below a shorter one.
    data->range("A1:B30").clear();
    series(std::vector<double>(kSeries.begin(), kSeries.begin() + c.n));
    Worksheet& s = report(c.engine, kFirst, c.n);
    // The period is the row less one: D6 holds 5, which is Brown's two periods past a series of
    // three.
    const int row = std::stoi(std::string(c.lastNumber).substr(1));
    EXPECT_EQ(s.range(c.lastNumber).text(), std::to_string(row - 1));
    EXPECT_FALSE(s.range(c.noForecast).value().isNumber()) << c.noForecast;
    // Compares with the empty text itself, which is what the error formulas return when there is
    // no forecast, and so also rules out an error value.
    EXPECT_EQ(s.range(c.emptyError).value(), Value("")) << c.emptyError;
    // Null where the series is too short: Brown and Holt need four observations for a forecast
    // within the data, and the triple needs five.
    if (c.firstForecast) {
      EXPECT_TRUE(s.range(c.firstForecast).value().isNumber()) << c.firstForecast;
    }
    for (int i = 0; i < 8; ++i) {
      const Value v = s.range("B" + std::to_string(c.firstStatistic + i)).value();
      // Brown with four observations has a single error, enough for ME to RMSE but not for SDE,
      // which divides by one less. Holt with five has two errors, so SDE appears. The total stays
      // empty in all six cases, as the column it adds up has no number yet.
      if (c.numbers[i] == '1')
        EXPECT_TRUE(v.isNumber()) << i;
      else
        EXPECT_EQ(v, Value("")) << i;
    }
  }
}

// "Chart Output" cleared: no chart, the names all the same.
TEST_F(SmoothingTest, ChartOutputCleared) {
  series(kSeries);
  // The chart box is ticked when the dialog opens, so it has to be cleared explicitly.
  Worksheet& s = report(Engine::Brown, {{"txtSmoothCoef", "0.3"}, {"chkChart", "0"}});
  EXPECT_EQ(s.chartObjects().Count(), 0);
  // The name has the same formula as in a report with a chart, so a chart added later by hand can
  // still use it.
  EXPECT_EQ(refersTo(s, "ChartSource4"), "=OFFSET($K$2,3,,$B$7-1)");
}

}  // namespace timeseries_smoothing_test
