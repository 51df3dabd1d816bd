/*
 * Exercises the chart object model through the calls a macro would make. The chart hands out
 * references to its series, axes and formats, so a test often sets a property through one object
 * and reads it back through another. Collections are indexed from 1, and whatever the host would
 * refuse raises ChartError. Series text is kept as written and gets values only through a data
 * source, which a small table plays here. A helper applies a whole house style step by step, to
 * show that refused steps leave the others in force.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/chart/chart.h"
#include "platform/chart/chart_error.h"

namespace platform::chart {
namespace chart_test_chart_model {

using formula::Value;

// Series text resolved from a fixed table, as the workbook side would resolve it.
class TableSource : public SeriesDataSource {
 public:
  // Keyed by the exact series text. It may be changed after the chart has been given the source,
  // and later reads see the change.
  std::map<std::string, std::vector<Value>> table;
  // Looks the text up without parsing it, so even a well-formed range gives an error and no values
  // unless it is a key of the table.
  ResolvedData resolve(std::string_view text) const override {
    auto it = table.find(std::string(text));
    if (it == table.end()) return {{}, "Reference is not valid."};
    return {it->second, {}};
  }
};

TEST(SeriesCollection, IndexingNamesAndDeletion) {
  Chart chart;
  SeriesCollection& sc = chart.SeriesCollection();
  EXPECT_EQ(sc.Count(), 0);
  // With no series yet, even index 1 is out of range.
  EXPECT_THROW(chart.SeriesCollection(1), ChartError);
  for (int i = 0; i < 4; ++i) sc.NewSeries();
  // Cut back to two series, deleting from the last down.
  for (long i = sc.Count(); i >= 3; --i) sc.Item(i).Delete();
  ASSERT_EQ(sc.Count(), 2);
  EXPECT_THROW(sc.Item(0), ChartError);
  EXPECT_THROW(sc.Item(3), ChartError);

  // Both references are used across a deletion: s2 must go on naming the same series after s1 is
  // gone, so the collection may not move its series in memory.
  Series& s1 = sc(1);
  Series& s2 = sc(2);
  EXPECT_EQ(s2.Name(), "Series2");
  s1.Delete();
  EXPECT_EQ(s2.Name(), "Series1");  // the host's name follows the plot order
  EXPECT_EQ(s2.PlotOrder(), 1);
  // A name that has been set replaces the generated one, and Name() returns its text unresolved.
  s2.Name("='Out Sheet'!R2C10");
  EXPECT_EQ(s2.Name(), "='Out Sheet'!R2C10");
}

// A chart holds 255 series at most, as the file format's readers do.
TEST(SeriesCollection, RefusesASeriesPastTheLimit) {
  Chart chart;
  SeriesCollection& sc = chart.SeriesCollection();
  while (sc.Count() < SeriesCollection::kMaxSeries) sc.NewSeries();
  // The loop stopped at the limit, so this would be the 256th series.
  EXPECT_THROW(sc.NewSeries(), ChartError);
  EXPECT_EQ(sc.Count(), 255);
  // The limit applies to the series held now, not to those ever made: deleting one brings the
  // count to 254 and frees a place.
  sc.Item(255).Delete();
  EXPECT_NO_THROW(sc.NewSeries());
}

TEST(SeriesCollection, AddSplitsTheSourceThroughTheWorkbook) {
  // Plays the workbook, which alone can tell how a range divides into series. Each part holds the
  // name, the values and the x values, in that order. By columns it gives two parts, by rows none.
  struct Splitter : SeriesSourceSplitter {
    std::vector<SeriesSourceParts> split(std::string_view, XlRowCol rowcol) const override {
      if (rowcol == xlRows) return {};
      return {{"=Sheet1!$B$1", "=Sheet1!$B$2:$B$9", "=Sheet1!$A$2:$A$9"},
              {"", "=Sheet1!$C$2:$C$9", ""}};
    }
  } splitter;
  Chart chart;
  // Two series are added and the first of them is returned. The second part brings only values, so
  // that series keeps its generated name and has no x values.
  Series& first = chart.SeriesCollection().Add("=Sheet1!$A$1:$C$9", xlColumns, splitter);
  EXPECT_EQ(chart.SeriesCollection().Count(), 2);
  EXPECT_EQ(first.Name(), "=Sheet1!$B$1");
  EXPECT_EQ(chart.SeriesCollection(2).Name(), "Series2");
  EXPECT_TRUE(chart.SeriesCollection(2).XValues().isEmpty());
  // A split that yields no parts is refused, not taken as adding nothing.
  EXPECT_THROW(chart.SeriesCollection().Add("=Sheet1!$A$1", xlRows, splitter), ChartError);
}

TEST(Series, DataAsTextOrValues) {
  // Declared before the chart, which goes on reading this object, so that it is destroyed after
  // the chart.
  TableSource src;
  // The error value counts as an entry like the two numbers, which gives the series three points.
  src.table["='My Sheet'!DataY"] = {Value(1.5), Value(2.5), Value(formula::ErrorCode::NA)};
  src.table["='My Sheet'!R2C10"] = {Value("Frequency")};
  Chart chart;
  chart.dataSource(&src);
  Series& s = chart.SeriesCollection().NewSeries();
  // None of these texts is in the table. Setting them still succeeds, because the text is stored
  // as it stands and looked up only when the data is asked for.
  for (const char* text :
       {"=Sheet1!$B$2:$B$20", "={1,2,3}", "=(Sheet1!$A$1,Sheet1!$A$5)", "=Sheet1!R2C2:R20C2"}) {
    s.Values(text);
    EXPECT_EQ(s.Values().formula(), text);
  }
  EXPECT_FALSE(resolveSeriesData(s.Values(), &src).ok());

  s.Values("='My Sheet'!DataY");
  ResolvedData r = resolveSeriesData(s.Values(), &src);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.values.size(), 3u);
  EXPECT_EQ(s.Points().Count(), 3);
  // The number of points follows the source at each call: point 4 is refused while there are three
  // values and accepted once a fourth is appended. A count remembered from the first call would
  // break the second check.
  EXPECT_THROW(s.Points(4), ChartError);
  src.table["='My Sheet'!DataY"].emplace_back(4.0);  // rows added below the data
  EXPECT_NO_THROW(s.Points(4));

  s.XValues(std::vector<double>{1, 2, 3});
  EXPECT_FALSE(s.XValues().isFormula());
  // Values given directly need no source, so a null one will do.
  EXPECT_EQ(resolveSeriesData(s.XValues(), nullptr).values[2], Value(3.0));

  s.Name("='My Sheet'!R2C10");
  // Unlike Name(), displayName() looks the text up in the source and gives the cell's value.
  EXPECT_EQ(s.displayName(), "Frequency");
}

TEST(Series, PointsReadTheSeriesFormatSetLast) {
  Chart chart;
  chart.ChartType(xlXYScatterLines);
  Series& s = chart.SeriesCollection().NewSeries();
  s.Values(std::vector<double>{1, 2, 3, 4, 5});
  s.Border().ColorIndex(9);
  s.MarkerStyle(xlMarkerStyleNone);

  Point& p3 = s.Points(3);
  // A point without a setting of its own reads the series' setting, here colour 9. The line style
  // was set on neither, so it reads automatic.
  EXPECT_EQ(p3.Border().ColorIndex(), 9);
  EXPECT_EQ(p3.Border().LineStyle(), xlAutomatic);
  p3.Border().LineStyle(xlLineStyleNone);  // break the line into point 3
  p3.MarkerStyle(xlMarkerStyleDiamond);
  EXPECT_EQ(p3.Border().LineStyle(), xlLineStyleNone);
  // The settings made on point 3 do not reach its neighbours, which still read the series.
  EXPECT_EQ(s.Points(2).MarkerStyle(), xlMarkerStyleNone);
  EXPECT_EQ(p3.MarkerStyle(), xlMarkerStyleDiamond);

  s.MarkerStyle(xlMarkerStyleCircle);  // a series-wide setting made later covers the point's
  EXPECT_EQ(p3.MarkerStyle(), xlMarkerStyleCircle);
  // Covering works property by property: the new series marker replaces the point's marker, while
  // the break in the line stays.
  EXPECT_EQ(p3.Border().LineStyle(), xlLineStyleNone);

  // Five values allow points 1 to 5, so both 6 and 0 are refused.
  EXPECT_THROW(s.Points(6), ChartError);
  EXPECT_THROW(s.Points(0), ChartError);
  EXPECT_THROW(s.MarkerSize(1), ChartError);
  EXPECT_THROW(s.MarkerStyle(7), ChartError);
}

TEST(Series, DataLabelsPerSeriesAndPoint) {
  Chart chart;
  Series& s = chart.SeriesCollection().NewSeries();
  s.Values(std::vector<double>{1, 2});
  // A label can be reached only once labels are switched on.
  EXPECT_THROW(s.Points(2).DataLabel(), ChartError);
  s.HasDataLabels(true);
  s.DataLabels().ShowValue(false);
  s.DataLabels().ShowSeriesName(true);
  s.DataLabels().Position(xlLabelPositionBelow);
  // Changing the caption of one label leaves its other properties following the series, as the
  // next two checks show.
  s.Points(2).DataLabel().Caption("");
  EXPECT_TRUE(s.Points(2).DataLabel().ShowSeriesName());
  EXPECT_EQ(s.Points(2).DataLabel().Position(), xlLabelPositionBelow);
  // captionSet() tells a caption that was set, even to empty text, from one never set; point 1
  // holds no value at all.
  EXPECT_EQ(s.Points(2).label().captionSet(), std::string());
  EXPECT_FALSE(s.Points(1).label().captionSet().has_value());
  // Switching labels off for the series also removes the label that point 2 had customised.
  s.HasDataLabels(false);
  EXPECT_FALSE(s.Points(2).HasDataLabel());
}

TEST(Series, TrendlinesAndErrorBars) {
  Chart chart;
  Series& s = chart.SeriesCollection().NewSeries();
  EXPECT_THROW(s.Trendlines(1), ChartError);
  EXPECT_THROW(s.ErrorBars(), ChartError);

  // Without a name of its own, a trendline is named from its type and its series. The moving
  // average below also puts its period in front, so Period(4) gives "4 per.".
  Trendline& t = s.Trendlines().Add(TrendlineOptions().Type(xlPolynomial).Order(3));
  EXPECT_EQ(t.Order(), 3);
  EXPECT_EQ(t.Name(), "Poly. (Series1)");
  EXPECT_THROW(t.DataLabel(), ChartError);  // neither equation nor R² shown
  Trendline& m =
      s.Trendlines().Add(TrendlineOptions().Type(xlMovingAvg).Period(4).DisplayEquation(true));
  EXPECT_EQ(m.Name(), "4 per. Mov. Avg. (Series1)");
  // Allowed because this trendline shows its equation and so has a label, which the polynomial one
  // lacks.
  m.DataLabel().Left(25);
  EXPECT_EQ(m.label().leftSet(), 25.0);
  // Order 3 was accepted above; 7 is past the highest order a polynomial trendline can have.
  EXPECT_THROW(s.Trendlines().Add(TrendlineOptions().Type(xlPolynomial).Order(7)), ChartError);
  EXPECT_THROW(s.Trendlines().Add(TrendlineOptions().Type(99)), ChartError);
  s.Trendlines(1).Delete();
  // Compares addresses: the second trendline moves up to index 1 but remains the same object, so
  // the reference m outlives the deletion of its neighbour.
  EXPECT_EQ(&s.Trendlines(1), &m);

  // Y bars from zero to twice the value; X bars of custom length from a name.
  ErrorBars& y = s.ErrorBar(xlY, xlErrorBarIncludeBoth, xlErrorBarTypePercent, 100);
  y.EndStyle(xlNoCap);
  y.Border().ColorIndex(3);
  s.ErrorBar(xlX, xlErrorBarIncludePlusValues, xlErrorBarTypeCustom, "='Out'!ErrorHeight");
  // With bars in both directions, the call without a direction gives the X bars, set last here.
  // errorBars() picks a direction and returns a pointer.
  EXPECT_EQ(s.ErrorBars().Direction(), xlX);
  EXPECT_EQ(s.errorBars(xlX)->Amount().formula(), "='Out'!ErrorHeight");
  // The amount of 100 percent is stored as a list with a single value.
  EXPECT_EQ(s.errorBars(xlY)->Amount().values()[0], Value(100.0));
  EXPECT_EQ(s.errorBars(xlY)->EndStyle(), xlNoCap);
  EXPECT_THROW(s.ErrorBar(2, xlErrorBarIncludeBoth, xlErrorBarTypeFixedValue), ChartError);
  // One switch takes away the bars of both directions.
  s.HasErrorBars(false);
  EXPECT_FALSE(s.HasErrorBars());
}

TEST(Axis, ScalesAndTheirAutoFlags) {
  Chart chart;
  Axis& v = chart.Axes(xlValue);
  EXPECT_TRUE(v.MinimumScaleIsAuto());
  EXPECT_TRUE(v.MaximumScaleIsAuto());
  EXPECT_TRUE(v.MajorUnitIsAuto());
  v.MinimumScale(0);
  v.MaximumScale(1);
  v.MajorUnit(0.1);
  // Setting a scale value turns off the automatic flag of that value alone; the minor unit was not
  // set and stays automatic.
  EXPECT_FALSE(v.MinimumScaleIsAuto());
  EXPECT_FALSE(v.MaximumScaleIsAuto());
  EXPECT_FALSE(v.MajorUnitIsAuto());
  EXPECT_TRUE(v.MinorUnitIsAuto());
  // The minimum must be strictly below a fixed maximum, so 1 against 1 is refused.
  EXPECT_THROW(v.MinimumScale(1), ChartError);  // not below a fixed maximum
  EXPECT_THROW(v.MajorUnit(0), ChartError);
  v.MaximumScaleIsAuto(true);
  // Once the maximum is automatic its stored 1 no longer limits the minimum, and 5 is accepted.
  EXPECT_NO_THROW(v.MinimumScale(5));
  EXPECT_EQ(v.MaximumScale(), 1);  // kept, though the host chooses it now

  Axis& x = chart.Axes(xlCategory, xlPrimary);
  EXPECT_EQ(x.Crosses(), xlAxisCrossesAutomatic);
  // Giving a crossing position also switches Crosses() from automatic to custom.
  x.CrossesAt(-4);
  EXPECT_EQ(x.Crosses(), xlAxisCrossesCustom);
  EXPECT_EQ(x.CrossesAt(), -4);
  // The title object exists only after HasTitle(true).
  EXPECT_THROW(x.AxisTitle(), ChartError);
  x.HasTitle(true);
  x.AxisTitle().Caption("Appraiser 1");
  EXPECT_EQ(x.AxisTitle().Characters().Text(), "Appraiser 1");
  x.TickLabels().Orientation(xlUpward);
  EXPECT_EQ(x.TickLabels().Orientation(), xlTickLabelOrientationUpward);
  // Orientation also takes an angle in degrees, and 91 is just past the upper limit of 90.
  EXPECT_THROW(x.TickLabels().Orientation(91), ChartError);
}

// A new chart leaves gaps for empty cells; the three settings are taken, anything else refused
// and the setting kept.
TEST(Chart, HowEmptyCellsArePlotted) {
  Chart chart;
  EXPECT_EQ(chart.DisplayBlanksAs(), xlNotPlotted);
  for (int v : {xlZero, xlInterpolated, xlNotPlotted}) {
    chart.DisplayBlanksAs(v);
    EXPECT_EQ(chart.DisplayBlanksAs(), v);
  }
  // Starts from a setting other than the default, so the last check can tell a setting that was
  // kept from one reset to the default.
  chart.DisplayBlanksAs(xlInterpolated);
  for (int v : {0, 4, -4142}) EXPECT_THROW(chart.DisplayBlanksAs(v), ChartError) << v;
  EXPECT_EQ(chart.DisplayBlanksAs(), xlInterpolated);
}

TEST(Axis, WhichAxesAChartHas) {
  Chart chart;
  EXPECT_TRUE(chart.HasAxis(xlCategory, xlPrimary));
  EXPECT_FALSE(chart.HasAxis(xlValue, xlSecondary));
  // Asking for an axis the chart does not have throws, so code must check HasAxis first or be
  // ready for the error.
  EXPECT_THROW(chart.Axes(xlValue, xlSecondary), ChartError);
  EXPECT_THROW(chart.Axes(xlSeriesAxis), ChartError);

  // A series on the secondary group brings the secondary value axis (not the category one).
  chart.SeriesCollection().NewSeries();
  Series& curve = chart.SeriesCollection().NewSeries();
  curve.ChartType(xlLineMarkers);
  curve.AxisGroup(xlSecondary);
  EXPECT_TRUE(chart.HasAxis(xlValue, xlSecondary));
  EXPECT_FALSE(chart.HasAxis(xlCategory, xlSecondary));
  chart.HasAxis(xlCategory, xlSecondary, true);
  chart.Axes(xlCategory, xlSecondary).TickLabelPosition(xlTickLabelPositionNone);
  // The primary value axis starts with major gridlines, the secondary one without.
  EXPECT_FALSE(chart.Axes(xlValue, xlSecondary).HasMajorGridlines());

  // Columns on the primary group, the line on the secondary: two chart groups.
  EXPECT_EQ(chart.ChartGroups().Count(), 2);
  // Group 1 is the primary columns. The line group still reads 150 afterwards, so the gap width
  // belongs to each group separately.
  chart.ChartGroups(1).GapWidth(0);
  EXPECT_EQ(chart.chartGroup(ChartFamily::Column, xlPrimary).GapWidth(), 0);
  EXPECT_EQ(chart.chartGroup(ChartFamily::Line, xlSecondary).GapWidth(), 150);
  EXPECT_THROW(chart.ChartGroups(3), ChartError);

  chart.Axes(xlCategory).Delete();
  EXPECT_FALSE(chart.HasAxis(xlCategory));

  // Setting the chart's type sets every series' type.
  chart.ChartType(xlPie);
  // The type reaches even the series that had been given its own type and moved to the secondary
  // group.
  EXPECT_EQ(curve.ChartType(), xlPie);
  EXPECT_FALSE(chart.HasAxis(xlValue));
  // A pie has no axes, so reading one and switching one on are both refused.
  EXPECT_THROW(chart.Axes(xlValue), ChartError);
  EXPECT_THROW(chart.HasAxis(xlValue, xlPrimary, true), ChartError);
  EXPECT_THROW(chart.ChartType(12345), ChartError);
}

// The chart house style's steps, each skipped when the host refuses it.
void houseStyle(Chart& c, bool chinese) {
  // Runs one action and swallows ChartError only; any other exception still fails the test. Since
  // each setting is a step of its own, a refusal costs that setting and nothing after it.
  auto step = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const ChartError&) {
    }
  };
  step([&] { c.ChartArea().AutoScaleFont(false); });
  step([&] { c.ChartArea().Font().Name(chinese ? "宋体" : "Arial"); });
  step([&] { c.ChartArea().Font().Size(chinese ? 9 : 8); });
  step([&] {
    if (c.HasLegend()) c.Legend().Position(xlLegendPositionTop);
  });
  step([&] {
    // On a pie the call to Axes itself throws, which ends this step without a separate check of
    // the chart type.
    if (c.Axes(xlValue, xlPrimary).HasMajorGridlines()) {
      c.Axes(xlValue, xlPrimary).MajorGridlines().Delete();
    }
  });
  // Leaves the plot area with neither fill nor border, so the chart area's gradient shows behind
  // the plot.
  step([&] { c.PlotArea().ClearFormats(); });
  step([&] { c.ChartArea().Fill().TwoColorGradient(msoGradientHorizontal, 1); });
  step([&] { c.ChartArea().Fill().Visible(msoTrue); });
  step([&] { c.ChartArea().Fill().ForeColor().SchemeColor(2); });
  step([&] { c.ChartArea().Fill().BackColor().SchemeColor(15); });
  // Must follow the chart-area font steps, which write to every text: placed before them, the
  // Chinese title's 12 would end up as 9.
  step([&] {
    if (c.HasTitle()) {
      c.ChartTitle().Font().Bold(true);
      c.ChartTitle().Font().Size(chinese ? 12 : 10);
    }
  });
  long n = c.SeriesCollection().Count();
  for (long i = 1; i <= n; ++i) {
    // Throws for a series without a trendline and for a trendline without a label, and the step
    // then skips it.
    step([&] { c.SeriesCollection(i).Trendlines(1).DataLabel().Left(25); });
    // The offset grows with the series number so that labels do not lie on top of each other:
    // series 1 gets 25, series 2 gets 50.
    step([&] { c.SeriesCollection(i).Trendlines(1).DataLabel().Top(25.0 * i); });
    step([&] { c.SeriesCollection(i).Trendlines(1).DataLabel().HorizontalAlignment(xlLeft); });
  }
}

TEST(HouseStyle, DefaultsItReadsAndWhatItLeaves) {
  Chart c;
  // Checks the starting state first, so that the later checks prove changes made by the style and
  // not defaults.
  EXPECT_TRUE(c.ChartArea().AutoScaleFont());
  EXPECT_TRUE(c.HasLegend());
  EXPECT_FALSE(c.HasTitle());
  EXPECT_EQ(c.Legend().Position(), xlLegendPositionRight);
  EXPECT_TRUE(c.Axes(xlValue).HasMajorGridlines());
  EXPECT_FALSE(c.Axes(xlCategory).HasMajorGridlines());
  EXPECT_EQ(c.ChartArea().Font().Name(), "Arial");

  c.HasTitle(true);
  c.ChartTitle().Text("Histogram");
  c.ChartTitle().Font().Size(14);  // an engine's own size, replaced by the style
  c.Axes(xlValue).HasTitle(true);
  // The three series cover the three cases of the label steps: no trendline, one with a label, and
  // one without.
  for (int i = 0; i < 3; ++i) c.SeriesCollection().NewSeries();
  c.SeriesCollection(2).Trendlines().Add(
      TrendlineOptions().DisplayEquation(true).DisplayRSquared(true));
  c.SeriesCollection(3).Trendlines().Add();  // a trendline without a label
  houseStyle(c, true);

  EXPECT_FALSE(c.ChartArea().AutoScaleFont());
  EXPECT_EQ(c.Legend().Position(), xlLegendPositionTop);
  EXPECT_FALSE(c.Axes(xlValue).HasMajorGridlines());
  EXPECT_EQ(c.PlotArea().Fill().Visible(), msoFalse);
  EXPECT_EQ(c.PlotArea().Border().LineStyle(), xlLineStyleNone);
  // Setting the two colours after the gradient does not turn the fill back into a solid one.
  EXPECT_EQ(c.ChartArea().Fill().Type(), msoFillGradient);
  EXPECT_EQ(c.ChartArea().Fill().GradientStyle(), msoGradientHorizontal);
  EXPECT_EQ(c.ChartArea().Fill().ForeColor().SchemeColor(), 2);
  EXPECT_EQ(c.ChartArea().Fill().BackColor().SchemeColor(), 15);
  // The chart-area font reaches every text; the title then gets its own size.
  EXPECT_EQ(c.ChartTitle().Font().Name(), "宋体");
  EXPECT_EQ(c.ChartTitle().Font().Size(), 12);
  EXPECT_TRUE(c.ChartTitle().Font().Bold());
  EXPECT_EQ(c.Axes(xlValue).AxisTitle().Font().Size(), 9);
  EXPECT_EQ(c.Axes(xlValue).TickLabels().Font().Name(), "宋体");
  const DataLabel& label = c.SeriesCollection(2).Trendlines(1).label();
  EXPECT_EQ(label.leftSet(), 25.0);
  EXPECT_EQ(label.topSet(), 50.0);
  EXPECT_EQ(label.HorizontalAlignment(), xlLeft);
  EXPECT_EQ(label.Font().Size(), 9);
  // The refused steps left no trace on the trendline that has no label.
  EXPECT_FALSE(c.SeriesCollection(3).Trendlines(1).label().leftSet().has_value());
}

TEST(HouseStyle, PieChartWithoutLegendOrTitle) {
  Chart c;
  c.ChartType(xlPie);
  c.HasLegend(false);
  // The gridline step is refused here, since a pie has no value axis; the gradient variant checked
  // below shows that the later steps ran all the same.
  houseStyle(c, false);
  // The style adjusts a legend or title that exists but must not create one.
  EXPECT_FALSE(c.HasLegend());
  EXPECT_FALSE(c.HasTitle());
  EXPECT_THROW(c.Legend(), ChartError);
  EXPECT_EQ(c.ChartArea().Font().Size(), 8);
  EXPECT_EQ(c.ChartArea().Fill().GradientVariant(), 1);
}

TEST(Formats, InteriorAndFormatAreViewsOfOneState) {
  Chart c;
  Series& s = c.SeriesCollection().NewSeries();
  s.Interior().Color(65535);
  EXPECT_EQ(s.Format().Fill().ForeColor().RGB(), 65535);
  EXPECT_EQ(s.Fill().Type(), msoFillSolid);
  // Choosing no colour through the interior hides the fill as seen from the other view.
  s.Interior().ColorIndex(xlColorIndexNone);
  EXPECT_EQ(s.Fill().Visible(), msoFalse);
  EXPECT_EQ(s.Interior().ColorIndex(), xlColorIndexNone);

  s.Format().Line().Visible(msoFalse);
  EXPECT_EQ(s.Border().LineStyle(), xlLineStyleNone);
  // Choosing a dash style brings back the line hidden just before, so no separate call to show it
  // is needed.
  s.Format().Line().DashStyle(msoLineDash);
  EXPECT_EQ(s.Border().LineStyle(), xlDash);
  s.Format().Line().Weight(2.25);
  EXPECT_EQ(s.Border().weightPoints(), 2.25);
  // A weight is either a number of points or a named thickness. Setting the named one drops the
  // 2.25 points, so weightPoints() holds no value.
  s.Border().Weight(xlThick);  // the later setting wins
  EXPECT_FALSE(s.Border().weightPoints().has_value());
  // The palette ends at index 56, so 57 is the first one refused.
  EXPECT_THROW(s.Border().ColorIndex(57), ChartError);
  EXPECT_THROW(s.Border().LineStyle(99), ChartError);

  c.HasTitle(true);
  // The style text and the bold flag are two views of the same state, so setting one changes the
  // other.
  c.ChartTitle().Font().FontStyle("Bold");
  EXPECT_TRUE(c.ChartTitle().Font().Bold());
  EXPECT_EQ(c.ChartTitle().Font().FontStyle(), "Bold");
  EXPECT_THROW(c.ChartTitle().Font().Size(0), ChartError);
}

}  // namespace chart_test_chart_model
}  // namespace platform::chart
