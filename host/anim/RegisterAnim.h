#pragma once

namespace host {

/// Registers Animator, Animation, MeshRenderer, ParticleSystem and Camera for scene data.
void registerAnimClasses();

} // namespace host
