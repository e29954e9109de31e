/*
 * Draws a posed model into a small canvas by rasterising its triangles. portray first draws all
 * parts into a DepthBuffer, which keeps the nearest part for each pixel with its depth and light,
 * and then colours the pixels in a second pass. The passes can't be merged, because a contour
 * depends on the neighbours' final depths. The buffer points into the model's parts, so these must
 * stay in place meanwhile.
 */
#include "sample/models/Portrayal.h"

#include <algorithm>

namespace Tavek::Sample {

namespace {

// In eye space, with y up and z towards the eye, so the light stays at the picture's upper left
// however the model turns. Its length is about 1, which lets toneSteps read the dot product as a
// cosine.
constexpr Vec3 towardsLight{-0.45, 0.66, 0.6};
constexpr double farAway = -1e9;
/// A neighbouring pixel this many pixels nearer to the eye casts a contour line.
constexpr double contourDepth = 5;

struct Corner {
    double x, y, depth, light;
};

struct Sample {
    double depth = farAway, light = 0;
    const Model::Part* part = nullptr;
};

class DepthBuffer {
public:
    DepthBuffer(int width, int height) : mWidth(width), mHeight(height), mSamples(width * height) {}

    const Sample& at(int x, int y) const {
        return mSamples[std::clamp(y, 0, mHeight - 1) * mWidth + std::clamp(x, 0, mWidth - 1)];
    }

    void draw(const Corner& a, const Corner& b, const Corner& c, const Model::Part& part) {
        const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        // Rows run downwards, so triangles facing the eye have a negative area: (0, 0), (10, 0),
        // (0, -10) gives -100. Those facing away are dropped, as are flat ones, which would divide
        // by zero.
        if (area >= 0)
            return;
        const int left = std::max(0, int(std::ceil(std::fmin(a.x, std::fmin(b.x, c.x)))));
        const int right = std::min(mWidth - 1, int(std::fmax(a.x, std::fmax(b.x, c.x))));
        const int top = std::max(0, int(std::ceil(std::fmin(a.y, std::fmin(b.y, c.y)))));
        const int bottom = std::min(mHeight - 1, int(std::fmax(a.y, std::fmax(b.y, c.y))));
        for (int y = top; y <= bottom; ++y) {
            Sample* row = &mSamples[y * mWidth];
            for (int x = left; x <= right; ++x) {
                const double ofB = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / area;
                const double ofC = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / area;
                const double ofA = 1 - ofB - ofC, depth = ofA * a.depth + ofB * b.depth + ofC * c.depth;
                // The small tolerance lets two triangles with a common edge both claim a pixel on
                // it, so that no gap opens; at equal depth the first one drawn stays.
                if (ofA > -1e-9 && ofB > -1e-9 && ofC > -1e-9 && depth > row[x].depth)
                    row[x] = {depth, ofA * a.light + ofB * b.light + ofC * c.light, &part};
            }
        }
    }

    bool isOnContour(int x, int y) const {
        const Sample& sample = at(x, y);
        const auto hides = [&](const Sample& other) {
            // The line falls on the farther part: beside a depth of 9, a pixel of another part at
            // 3 is dark, while one at 4 isn't.
            return other.part != sample.part && other.depth > sample.depth + contourDepth;
        };
        return hides(at(x - 1, y)) || hides(at(x + 1, y)) || hides(at(x, y - 1)) || hides(at(x, y + 1));
    }

private:
    int mWidth, mHeight;
    std::vector<Sample> mSamples;
};

double toneSteps(double light) {
    return light > 0.88 ? 0.9 : light > 0.3 ? 0 : light > -0.15 ? -0.9 : -1.7;
}

void drawPart(DepthBuffer& buffer, const Model::Part& part, const Transform& toEye, const View& view) {
    std::vector<Corner> corners;
    corners.reserve(part.solid.vertices.size());
    for (const Solid::Vertex& vertex : part.solid.vertices) {
        const Vec3 place = toEye.point(vertex.position) * view.pixelsPerUnit;
        corners.push_back({(view.width - 1) / 2.0 + place.x, view.height - view.footroom - place.y, place.z,
                           dot(toEye.direction(vertex.normal), towardsLight)});
    }
    for (const auto& [a, b, c] : part.solid.triangles)
        buffer.draw(corners[a], corners[b], corners[c], part);
}

} // namespace

Canvas portray(const Model& model, const View& view, const Pose& pose) {
    const Transform camera = Transform::turn({view.tilt, 0, 0}) * Transform::turn({0, view.turn, 0});
    const std::map<Joint, Transform> placements = model.placements(pose);
    DepthBuffer buffer(view.width, view.height);
    for (const Model::Part& part : model.parts())
        drawPart(buffer, part, camera * placements.at(part.joint), view);

    Canvas picture(view.width, view.height);
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            const Sample& sample = buffer.at(x, y);
            if (!sample.part)
                continue;
            // Unlit parts keep their own colour, though contours darken them too. Textures aren't
            // used here.
            const double steps = model.materials()[sample.part->material].lit ? toneSteps(sample.light) : 0;
            picture.dot(x, y, tone(sample.part->color, buffer.isOnContour(x, y) ? -2.6 : steps));
        }
    }
    return picture.outlined();
}

} // namespace Tavek::Sample
