#pragma once
class DrawingChartComponent;

// The program's one chart component, as a charting library is loaded once
// per program: drawing charts in windows of their own, copied to the system
// clipboard, with the chart properties dialog. It lives until the program
// ends.
DrawingChartComponent& ScreenChartComponent();
