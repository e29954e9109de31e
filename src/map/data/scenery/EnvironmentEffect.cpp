/*
 * Draws the map's weather as one particle effect around a given position. The constructor picks
 * the file by weather type, starts the effect and sets its shader; Draw then moves, fogs and draws
 * it, and Reset gives it back to Graphics. Without an effect, Draw and Reset do nothing.
 */
#include "map/data/scenery/EnvironmentEffect.h"

#include "database/Catalog.h"
#include "map/data/MapData.h"
#include "platform/GameLink.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/ParticleInstance.h"
#include "platform/gfx/Shader.h"

namespace Tavek::Engine {

using SharpQorMath::Matrix4;

namespace {

using Weather = Rom::Map::EnvironmentEffectType;

constexpr const char* WEATHER_FOLDER = R"(res\character\3D\particle\)";
constexpr std::pair<Weather, const char*> WEATHER_FILES[] = {
    {Weather::RAIN, "ef001_Rain.ptcl"},          {Weather::SNOW, "ef002_Snow.ptcl"},
    {Weather::STORM, "ef010_Storm.ptcl"},        {Weather::MIST, "ef014_Mist.ptcl"},
    {Weather::COLD_WIND, "ef015_ColdWind.ptcl"}, {Weather::CONFETTI, "ef012_Paper.ptcl"},
};

std::shared_ptr<SharpQorGfx::ParticleInstance> loadWeather(Weather wanted) {
    for (const auto& [weather, file] : WEATHER_FILES)
        if (weather == wanted)
            return Graphics::LoadParticle(Catalog::sCommonResourceDir + WEATHER_FOLDER + file);
    // A weather type that has no row in the table means no effect.
    return nullptr;
}

} // namespace

EnvironmentEffect::EnvironmentEffect(const MapData& owner) : env(loadWeather(owner.mapRom->envEffect)) {
    if (!env)
        return;
    env->start(Matrix4::identity());
    for (SharpQorGfx::DrawInfo* record : env->getDrawInfo())
        record->setShader(SharpQorGfx::Shader::load("particle"));
}

void EnvironmentEffect::Draw(SharpQorGfx::Render& scn, Vector3 pos) {
    if (!env)
        return;
    // The matrix given at the start was the identity; from here on each draw moves the effect to
    // the current position.
    env->update(GameLink::current().getElapsedTime(), Matrix4::translate(pos.x, pos.y, pos.z));
    for (SharpQorGfx::DrawInfo* record : env->getDrawInfo())
        MapData::setFogParam(*record);
    env->draw(scn);
}

void EnvironmentEffect::Reset() {
    // The member is emptied as the effect is handed over, so a second Reset, such as the
    // destructor's after an explicit one, does not unload it twice.
    if (env)
        Graphics::UnloadParticle(std::exchange(env, nullptr));
}

} // namespace Tavek::Engine
