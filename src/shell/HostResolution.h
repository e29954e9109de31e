#pragma once

/// Chooses the render size from the screen's width, and steps through the sizes on offer when the frame rate sags or a
/// new scene begins. Only one size is on offer.
class HostResolution {
public:
    static constexpr int ScreenSizeW = 960;
    static constexpr int FrameRate = 60;

    static void Start();
    /// Samples the frame rate.
    static void Update();
    /// The index is clamped to the list of sizes.
    static void SetResolution(int index);
    static void Down();
    static void Up();

    /// Fills the window of samples with the target rate.
    static void ClearFrameRateList();
    /// Pushes the oldest sample out.
    static void AddFrameRateList(float fps);
    static float GetFrameRateAve();
};
