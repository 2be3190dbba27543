/*
 * Turns a SceneFrame and a UiBatch into OpenGL calls, and reads the result back for screenshots.
 * create compiles the programs, uploads shapes and font atlas, and makes texture 0 white, the
 * fallback for unknown ids. A frame begins with beginFrame, whose size the later steps use;
 * drawScene fills the shadow map if wanted and runs drawPass for each camera, and drawUi replays
 * the UI runs, calling drawPass again for map insets. These steps share GL state, so their order
 * matters. The context must be current on the calling thread.
 */
#include "host/render/Renderer.h"

#include "host/core/Content.h"
#include "host/core/Log.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <future>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stb_image.h>
#include <stb_image_write.h>

namespace host {

namespace {

// Attribute locations are fixed in the sources so no shader needs glBindAttribLocation.
constexpr const char* meshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightMatrix;
uniform vec4 uUvTransform;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLightSpace;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vLightSpace = uLightMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* meshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vLightSpace;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform sampler2D uShadowMap;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uUnlit;
uniform int uShadows;
layout(location = 0) out vec4 fragColor;
float lit(vec3 n) {
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0) return 1.0;
    float bias = max(0.004 * (1.0 - dot(n, -uLightDirection)), 0.0015);
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int y = -1; y <= 1; y += 2)
        for (int x = -1; x <= 1; x += 2)
            sum += (p.z - bias > texture(uShadowMap, p.xy + vec2(float(x), float(y)) * texel * 0.5).r) ? 0.0 : 1.0;
    return sum * 0.25;
}
void main() {
    vec4 base = uColor * texture(uTexture, vUv);
    if (uUnlit == 1) {
        fragColor = base;
        return;
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    float shade = (uShadows == 1 && diffuse > 0.0) ? lit(n) : 1.0;
    fragColor = vec4(base.rgb * (uAmbient + uLightColor * diffuse * shade), base.a);
}
)";

// The light and model matrices arrive already multiplied, so one product per vertex is enough.
constexpr const char* shadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightModel;
void main() { gl_Position = uLightModel * vec4(aPosition, 1.0); }
)";

// The pass has no colour target; depth is written without any output here.
constexpr const char* shadowFragment = R"(
void main() {}
)";

// Corners arrive in world space, because drawBillboards has already turned them towards the
// camera.
constexpr const char* billboardVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Brightness falls with the square of the distance from the rim: 1 at the centre, 0.25 halfway
// out, 0 at the edge and in the corners. Colour is multiplied by its alpha here because the blend
// function adds it unscaled.
constexpr const char* billboardFragment = R"(
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float d = length(vUv * 2.0 - 1.0);
    float a = clamp(1.0 - d, 0.0, 1.0);
    fragColor = vec4(vColor.rgb * vColor.a * a * a, 0.0);
}
)";

// Converts pixels counted from the top left to clip space: on a screen 800 wide, x = 200 becomes
// -0.5, and y is flipped so that 0 lands at the top.
constexpr const char* uiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* uiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// create and shaderPrograms use these same constants, so checking the list checks the sources that
// are drawn with.
const ShaderProgramSource meshProgram{"mesh", meshVertex, meshFragment};
const ShaderProgramSource shadowProgram{"shadow", shadowVertex, shadowFragment};
const ShaderProgramSource particleProgram{"particle", billboardVertex, billboardFragment};
const ShaderProgramSource uiProgram{"UI", uiVertex, uiFragment};

// On failure the shader is deleted, `log` receives up to 2047 characters and 0 is returned. On
// success the caller owns the shader.
GLuint compile(GLenum type, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log = buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

// GLSL wants #version ahead of everything but comments and white space, so the bodies leave it out
// and it is put in front here. ES fragment shaders have no default float precision and must state
// one.
std::string shaderSource(ShaderDialect dialect, std::string_view body) {
    std::string s = dialect == ShaderDialect::Es300
                        ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                        : "#version 330 core\n";
    s += body;
    return s;
}

// Owns one linked program and a table of its uniform locations. Destroying it calls GL, so that
// must happen while the context exists.
struct Renderer::Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> uniforms;

    static std::unique_ptr<Program> make(const ShaderProgramSource& source, std::string* error,
                                         ShaderDialect dialect = ShaderDialect::Desktop330) {
        const char* name = source.name;
        std::string log;
        GLuint v = compile(GL_VERTEX_SHADER, shaderSource(dialect, source.vertex), log);
        // The fragment shader is compiled only after the vertex shader succeeded, so `log` holds
        // the message of the one that failed.
        GLuint f = v ? compile(GL_FRAGMENT_SHADER, shaderSource(dialect, source.fragment), log) : 0;
        if (!v || !f) {
            if (v) glDeleteShader(v);
            if (error) *error = std::string("the ") + name + " shader does not compile: " + log;
            return nullptr;
        }
        auto p = std::make_unique<Program>();
        p->id = glCreateProgram();
        glAttachShader(p->id, v);
        glAttachShader(p->id, f);
        glLinkProgram(p->id);
        // Deleting an attached shader merely marks it; GL frees it together with the program, so
        // neither exit below has to clean it up.
        glDeleteShader(v);
        glDeleteShader(f);
        GLint ok = 0;
        glGetProgramiv(p->id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char buffer[2048] = {};
            glGetProgramInfoLog(p->id, sizeof buffer, nullptr, buffer);
            if (error) *error = std::string("the ") + name + " shader does not link: " + buffer;
            glDeleteProgram(p->id);
            return nullptr;
        }
        GLint count = 0;
        glGetProgramiv(p->id, GL_ACTIVE_UNIFORMS, &count);
        // Locations are looked up once, after linking, so drawing needs no name queries to the
        // driver. Uniforms the linker dropped as unused aren't listed.
        for (GLint i = 0; i < count; ++i) {
            char uname[128];
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(p->id, static_cast<GLuint>(i), sizeof uname, nullptr, &size, &type, uname);
            p->uniforms[uname] = glGetUniformLocation(p->id, uname);
        }
        return p;
    }
    ~Program() { glDeleteProgram(id); }
    // Returns -1 for an unlisted name. The glUniform calls silently ignore that location, so
    // callers needn't test for it.
    GLint at(const char* name) const {
        auto it = uniforms.find(name);
        return it == uniforms.end() ? -1 : it->second;
    }
};

const std::vector<ShaderProgramSource>& shaderPrograms() {
    static const std::vector<ShaderProgramSource> all{meshProgram, shadowProgram, particleProgram, uiProgram};
    return all;
}

// Builds the program, drops it again at once and returns the message, empty on success. It needs a
// current context, though no Renderer.
std::string Renderer::checkShaderProgram(const ShaderProgramSource& program, ShaderDialect dialect) {
    std::string error;
    return Program::make(program, &error, dialect) ? std::string() : error;
}

// Plain handles without a destructor, so copies into m_meshes are harmless; ~Renderer deletes the
// GL objects.
struct Renderer::GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
};

Renderer::Renderer() = default;

Renderer::~Renderer() {
    for (auto& m : m_meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    glDeleteVertexArrays(1, &m_uiVao);
    glDeleteBuffers(1, &m_uiVbo);
    glDeleteVertexArrays(1, &m_billboardVao);
    glDeleteBuffers(1, &m_billboardVbo);
    if (!m_textures.empty()) glDeleteTextures(static_cast<GLsizei>(m_textures.size()), m_textures.data());
    // Size 0 frees the shadow texture and framebuffer without creating new ones.
    setShadowMapSize(0);
}

std::unique_ptr<Renderer> Renderer::create(std::string* error) {
    // The font is baked on another thread while this one compiles shaders and fills buffers:
    // both are start-up time on the way to the first frame.
    std::string fontError;
    // The task writes `fontError` by reference, so it may be read only after get(). On the early
    // returns below, the future's destructor waits for the task, and `fontError`, declared
    // earlier, outlives it.
    auto font = std::async(std::launch::async,
                           [&fontError] { return Font::load(Font::defaultPath, 40, &fontError); });
    std::unique_ptr<Renderer> r(new Renderer());
    if (!(r->m_meshProgram = Program::make(meshProgram, error))) return nullptr;
    if (!(r->m_shadowProgram = Program::make(shadowProgram, error))) return nullptr;
    if (!(r->m_billboardProgram = Program::make(particleProgram, error))) return nullptr;
    if (!(r->m_uiProgram = Program::make(uiProgram, error))) return nullptr;

    // The order must match the Shape enumerators, because drawing indexes m_meshes by the enum's
    // value. A new shape has to be added in both places.
    for (Shape shape : {Shape::Box, Shape::Cylinder, Shape::Plane, Shape::Sphere}) {
        const MeshData data = makeShape(shape);
        GpuMesh m;
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &m.ebo);
        // The vertex array remembers the element buffer bound while it is bound, so drawing later
        // needs just the vertex array. The vertex buffer is captured by the attribute pointers
        // instead.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        m.indexCount = static_cast<GLsizei>(data.indices.size());
        r->m_meshes.push_back(m);
    }

    // UI and particle vertices share one layout: position, uv, colour.
    auto dynamicLayout = [](GLuint& vao, GLuint& vbo, int positionSize, GLsizei stride) {
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // Size of the position in bytes, where the texture coordinates start. For the UI they sit
        // at 8 and the colour at 16; for particles at 12 and 20, in a stride of 36.
        const auto p = static_cast<std::size_t>(positionSize) * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(p));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(p + 2 * sizeof(float)));
    };
    // UiVertex has to keep the order position, uv, colour as packed floats, or these offsets read
    // the wrong fields.
    dynamicLayout(r->m_uiVao, r->m_uiVbo, 2, sizeof(UiVertex));
    dynamicLayout(r->m_billboardVao, r->m_billboardVbo, 3, 9 * sizeof(float));
    // Unbound so that later buffer calls can't alter the last vertex array.
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    // This must be the first texture created: id 0 is what empty names, failed loads and unknown
    // ids draw with.
    r->createTexture(1, 1, white);

    // Waits for the baking thread to finish; a null font makes creation fail with the loader's
    // message.
    r->m_font = font.get();
    if (!r->m_font) {
        if (error) *error = fontError;
        return nullptr;
    }
    // Coverage goes to alpha over white (a swizzle, so one byte a texel is uploaded), and text
    // draws through the same shader as pictures. No mipmaps: building them for the atlas costs
    // more start-up time on a software renderer than everything else together.
    GLuint atlas = 0;
    glGenTextures(1, &atlas);
    glBindTexture(GL_TEXTURE_2D, atlas);
    // Rows are one byte per texel without padding; the default alignment of 4 would misread widths
    // that aren't multiples of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, r->m_font->atlasWidth(), r->m_font->atlasHeight(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, r->m_font->atlas().data());
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    // The four swizzle parameters have consecutive values, so adding `i` reaches R, G, B and A in
    // turn.
    for (int i = 0; i < 4; ++i)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, swizzle[i]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    r->m_textures.push_back(atlas);
    r->m_fontTexture = static_cast<TextureId>(r->m_textures.size() - 1);
    return r;
}

// `rgba` holds width x height x 4 bytes, and its first row ends up at v = 0. The id is an index
// into m_textures, so removing an entry would shift the ids already handed out. The new texture
// stays bound to the active unit.
TextureId Renderer::createTexture(int width, int height, const std::uint8_t* rgba, bool repeat) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps filtering at one edge from blending in texels of the opposite edge.
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    m_textures.push_back(t);
    return static_cast<TextureId>(m_textures.size() - 1);
}

// The cache is keyed by the name as given, so "a" and "a.png" find the same file but load it
// twice. A failure is cached as 0 as well, so a missing picture is looked for and logged once
// rather than every frame.
TextureId Renderer::texture(const std::string& name) {
    if (name.empty()) return 0;
    if (auto it = m_namedTextures.find(name); it != m_namedTextures.end()) return it->second;
    // A name that is just ".png" isn't stripped, as nothing would be left of it.
    const bool isFile = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    // Found like every other content name: no name, and no link inside the folder, leads out.
    std::string why;
    const auto path = Content(m_contentRoot)
                          .find("textures", isFile ? name.substr(0, name.size() - 4) : name, ".png", &why);
    int w = 0, h = 0, n = 0;
    // The 4 makes stb_image expand every picture to RGBA, the layout createTexture uploads; `n`
    // receives the file's own channel count and isn't used.
    stbi_uc* pixels = path ? stbi_load(path->c_str(), &w, &h, &n, 4) : nullptr;
    TextureId id = 0;
    if (pixels) {
        id = createTexture(w, h, pixels);
        stbi_image_free(pixels);
    } else {
        logError("texture \"" + name + "\": " + (path ? "cannot load " + path->string() : why) +
                 "; it draws white");
    }
    m_namedTextures.emplace(name, id);
    return id;
}

void Renderer::setShadowMapSize(int texels) {
    // This is called every frame, so an unchanged size must cost nothing.
    if (texels == m_shadowSize) return;
    if (m_shadowFbo) glDeleteFramebuffers(1, &m_shadowFbo);
    if (m_shadowTexture) glDeleteTextures(1, &m_shadowTexture);
    // Zeroed so that a later call doesn't delete the same names again, since size 0 returns before
    // new ones are made.
    m_shadowFbo = m_shadowTexture = 0;
    m_shadowSize = texels;
    if (texels <= 0) return;
    glGenTextures(1, &m_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texels, texels, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Depths are compared one by one in the shader, which averages the outcomes; blending the
    // depths themselves across an edge would give a distance where no surface is.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &m_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowTexture, 0);
    const GLenum none = GL_NONE;
    // Without a colour attachment, the draw and read buffers must be none for the framebuffer to
    // count as complete on desktop GL 3.3.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::beginFrame(glm::ivec2 size, const Color& clear) {
    m_size = size;
    // Counters restart here, so they cover shadow, scene and UI draws of one frame.
    m_stats = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the scissor box and the depth mask, so both are reset first; otherwise state
    // left by earlier drawing would limit what is cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Needs at least one camera in the frame, which drawScene checks before calling.
glm::mat4 Renderer::lightMatrixFor(const SceneFrame& frame) const {
    // One orthographic map over the ground the first camera looks at: 80 m across, centred
    // 25 m ahead of it. Far scenery goes unshadowed, which costs nothing at driving speed.
    const CameraView& cam = frame.cameras.front();
    glm::vec3 focus = cam.position + cam.forward * 25.0f;
    const glm::vec3 dir = glm::normalize(frame.light.direction);
    const float radius = 40.0f;
    // Snap the centre to whole texels so shadow edges do not crawl as the camera moves.
    const float texel = 2 * radius / static_cast<float>(std::max(1, m_shadowSize));
    // lookAt needs an up vector that isn't parallel to the view direction, so a light shining
    // almost straight down takes Z instead.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The eye stands 100 m back from the focus; with depths 1 to 200 the map reaches 99 m towards
    // the light and 100 m beyond.
    glm::mat4 view = glm::lookAt(focus - dir * 100.0f, focus, up);
    glm::vec4 c = view * glm::vec4(focus, 1);
    const glm::vec2 snapped = glm::floor(glm::vec2(c) / texel) * texel;
    view = glm::translate(glm::mat4(1), glm::vec3(snapped - glm::vec2(c), 0)) * view;
    return glm::ortho(-radius, radius, -radius, radius, 1.0f, 200.0f) * view;
}

// Draws casters from the light into the depth texture. Nothing is culled against the camera's
// view, because an object outside it can still throw a shadow into it.
void Renderer::renderShadowMap(const SceneFrame& frame, const glm::mat4& lightMatrix) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
    glViewport(0, 0, m_shadowSize, m_shadowSize);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glUseProgram(m_shadowProgram->id);
    const GLint loc = m_shadowProgram->at("uLightModel");
    for (const DrawItem& item : frame.items) {
        // A depth map can't record partial cover, so a see-through item would cast a full, solid
        // shadow.
        if (!item.castShadows || item.unlit || item.color.a < 1.0f) continue;
        const GpuMesh& mesh = m_meshes[static_cast<std::size_t>(item.shape)];
        const glm::mat4 m = lightMatrix * item.model;
        glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(m));
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        ++m_stats.drawCalls;
    }
    // Goes back to the window's framebuffer; drawPass sets its own viewport afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::drawScene(const SceneFrame& frame) {
    // lightMatrixFor reads the first camera, so an empty list has to leave here.
    if (frame.cameras.empty()) return;
    const bool shadows = frame.light.shadows && m_shadowSize > 0;
    glm::mat4 lightMatrix(1.0f);
    // The map is drawn once and shared by the cameras, although it is fitted to the first one.
    // Without shadows the identity matrix stays, and the shader doesn't sample with it.
    if (shadows) {
        lightMatrix = lightMatrixFor(frame);
        renderShadowMap(frame, lightMatrix);
    }
    for (const CameraView& camera : frame.cameras)
        drawPass(frame, camera, lightMatrix, shadows);
    glViewport(0, 0, m_size.x, m_size.y);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::drawPass(const SceneFrame& frame, const CameraView& camera, const glm::mat4& lightMatrix,
                        bool shadows) {
    const glm::vec2 size(m_size);
    // Viewport shares become pixels: (0.5, 0, 0.5, 1) in a 1280 x 720 window is x 640, y 0, 640
    // wide and 720 high.
    const GLint x = static_cast<GLint>(camera.viewport.x * size.x),
                y = static_cast<GLint>(camera.viewport.y * size.y);
    const GLsizei w = static_cast<GLsizei>(camera.viewport.z * size.x),
                  h = static_cast<GLsizei>(camera.viewport.w * size.y);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // The viewport doesn't limit glClear; the scissor box does, so one camera's clear leaves the
    // rest of the window untouched.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (camera.clearColor) {
        glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    const Program& p = *m_meshProgram;
    glUseProgram(p.id);
    const glm::mat4 viewProjection = camera.projection * camera.view;
    glUniformMatrix4fv(p.at("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(p.at("uLightMatrix"), 1, GL_FALSE, glm::value_ptr(lightMatrix));
    const glm::vec3 dir = glm::normalize(frame.light.direction);
    glUniform3fv(p.at("uLightDirection"), 1, glm::value_ptr(dir));
    const Color& lc = frame.light.color;
    glUniform3f(p.at("uLightColor"), lc.r * frame.light.intensity, lc.g * frame.light.intensity,
                lc.b * frame.light.intensity);
    glUniform3f(p.at("uAmbient"), frame.light.ambient.r, frame.light.ambient.g, frame.light.ambient.b);
    glUniform1i(p.at("uShadows"), shadows ? 1 : 0);
    glUniform1i(p.at("uTexture"), 0);
    glUniform1i(p.at("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    // The shader declares the sampler even when shadows are off, so the white texture fills the
    // unit then.
    glBindTexture(GL_TEXTURE_2D, shadows ? m_shadowTexture : m_textures[0]);
    glActiveTexture(GL_TEXTURE0);

    // Items wholly outside the view are skipped: each unit shape fits in a sphere of radius
    // sqrt(3)/2 about its origin, scaled by the model's longest axis.
    glm::vec4 planes[6];
    // Each clip plane is the matrix's last row plus or minus row `k`; a point is inside when the
    // result is not negative, which is -w <= x <= w written as two tests. GLM stores columns, so a
    // row is gathered across the four of them.
    for (int k = 0; k < 3; ++k) {
        const glm::vec4 row(viewProjection[0][k], viewProjection[1][k], viewProjection[2][k],
                            viewProjection[3][k]);
        const glm::vec4 last(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3],
                             viewProjection[3][3]);
        planes[2 * k] = last + row;
        planes[2 * k + 1] = last - row;
    }
    auto visible = [&](const DrawItem& item) {
        const glm::vec3 centre(item.model[3]);
        const float scale =
            std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                      glm::length(glm::vec3(item.model[2]))});
        // 0.867 is sqrt(3)/2 rounded up. A box scaled to (2, 1, 1) gets radius 1.734, which is
        // generous but never drops a visible item.
        const float radius = 0.867f * scale;
        // The planes aren't normalised, so the radius is multiplied by the length of the plane's
        // normal instead.
        for (const glm::vec4& pl : planes)
            if (glm::dot(glm::vec3(pl), centre) + pl.w < -radius * glm::length(glm::vec3(pl))) return false;
        return true;
    };

    // Opaque first (grouped by shape to save state changes), then see-through far to near.
    m_order.clear();
    std::size_t opaqueCount = 0;
    // Indices are collected rather than items, which keeps sorting from moving whole matrices
    // about.
    for (std::size_t i = 0; i < frame.items.size(); ++i)
        if (frame.items[i].color.a >= 1.0f && visible(frame.items[i])) m_order.push_back(i);
    opaqueCount = m_order.size();
    // Stable, so items of one shape keep their frame order.
    std::stable_sort(m_order.begin(), m_order.end(), [&](std::size_t a, std::size_t b) {
        return frame.items[a].shape < frame.items[b].shape;
    });
    // Items with alpha 0 would change nothing on screen and are left out altogether.
    for (std::size_t i = 0; i < frame.items.size(); ++i)
        if (frame.items[i].color.a < 1.0f && frame.items[i].color.a > 0.0f && visible(frame.items[i]))
            m_order.push_back(i);
    auto depthOf = [&](std::size_t i) {
        return glm::distance(glm::vec3(frame.items[i].model[3]), camera.position);
    };
    // Blending needs whatever lies behind to be drawn already. Distance is taken to the item's
    // origin, so large overlapping items are ordered by their centres alone.
    std::sort(m_order.begin() + static_cast<std::ptrdiff_t>(opaqueCount), m_order.end(),
              [&](std::size_t a, std::size_t b) { return depthOf(a) > depthOf(b); });

    const GLint uModel = p.at("uModel"), uNormal = p.at("uNormalMatrix"), uColor = p.at("uColor"),
                uUv = p.at("uUvTransform"), uUnlit = p.at("uUnlit");
    // Neither start value can match a real shape or texture index, which forces the first bind.
    int boundShape = -1;
    TextureId boundTexture = ~0u;
    bool blending = false;
    glDisable(GL_BLEND);
    for (std::size_t n = 0; n < m_order.size(); ++n) {
        const DrawItem& item = frame.items[m_order[n]];
        // Reached at the first see-through item. Depth is still tested, so opaque items hide it,
        // but no longer written, so see-through items don't cut holes in one another.
        if (n == opaqueCount && !blending) {
            blending = true;
            glEnable(GL_BLEND);
            // Alpha has its own factors, so an opaque target stays opaque: a + 1 x (1 - a) = 1.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        const int shape = static_cast<int>(item.shape);
        const GpuMesh& mesh = m_meshes[static_cast<std::size_t>(shape)];
        if (shape != boundShape) {
            glBindVertexArray(mesh.vao);
            boundShape = shape;
        }
        // An id beyond the table draws white instead of reading past its end.
        const TextureId tex = item.texture < m_textures.size() ? item.texture : 0;
        if (tex != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, m_textures[tex]);
            boundTexture = tex;
        }
        // Under uneven scaling the model matrix would tilt normals off their surface; the inverse
        // transpose keeps them perpendicular. The fragment shader restores their length.
        const glm::mat3 normal = glm::inverseTranspose(glm::mat3(item.model));
        glUniformMatrix4fv(uModel, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(uNormal, 1, GL_FALSE, glm::value_ptr(normal));
        glUniform4f(uColor, item.color.r, item.color.g, item.color.b, item.color.a);
        glUniform4f(uUv, item.textureScale.x, item.textureScale.y, item.textureOffset.x,
                    item.textureOffset.y);
        glUniform1i(uUnlit, item.unlit ? 1 : 0);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        ++m_stats.drawCalls;
        m_stats.triangles += mesh.indexCount / 3;
    }
    // Depth writes must be back on, or the next depth clear would have no effect.
    glDepthMask(GL_TRUE);
    // Particles come last, so the depth already written lets solid items hide them.
    drawBillboards(frame, camera);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void Renderer::drawBillboards(const SceneFrame& frame, const CameraView& camera) {
    if (frame.billboards.empty()) return;
    // The rows of the view matrix's rotation are the camera's right and up axes in world space,
    // which holds as long as the view has no scale.
    const glm::vec3 right(camera.view[0][0], camera.view[1][0], camera.view[2][0]);
    const glm::vec3 up(camera.view[0][1], camera.view[1][1], camera.view[2][1]);
    std::vector<float> data;
    // Six vertices of nine floats per particle, so 100 particles take 5400 floats.
    data.reserve(frame.billboards.size() * 6 * 9);
    for (const Billboard& b : frame.billboards) {
        const glm::vec3 r = right * (b.size * 0.5f), u = up * (b.size * 0.5f);
        const glm::vec3 corners[4] = {b.position - r - u, b.position + r - u, b.position + r + u,
                                      b.position - r + u};
        const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k : {0, 1, 2, 0, 2, 3})
            data.insert(data.end(), {corners[k].x, corners[k].y, corners[k].z, uvs[k].x, uvs[k].y, b.color.r,
                                     b.color.g, b.color.b, b.color.a});
    }
    glUseProgram(m_billboardProgram->id);
    const glm::mat4 viewProjection = camera.projection * camera.view;
    glUniformMatrix4fv(m_billboardProgram->at("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glBindVertexArray(m_billboardVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_billboardVbo);
    // Refilled for every camera, because the corners are turned towards the one being drawn.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Additive light; destination alpha is kept so screenshots stay opaque.
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    // Particles mustn't hide each other, and since addition gives the same sum in any order, they
    // need no sorting.
    glDepthMask(GL_FALSE);
    // drawPass switches culling on again at the start of each pass.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(frame.billboards.size() * 6));
    ++m_stats.drawCalls;
    glDepthMask(GL_TRUE);
}

// Replays the runs in order, so later ones cover earlier ones. An inset run is a scene pass in the
// middle of the UI; it is skipped when there is no scene or no camera for it.
void Renderer::drawUi(const UiBatch& batch, const SceneFrame* scene,
                      const std::vector<CameraView>* insetCameras) {
    if (batch.runs().empty()) return;
    // The caller may pass the same batch object every frame with new contents, so the remembered
    // address is cleared to force one upload.
    m_uiUploaded = nullptr;
    beginUi(batch);
    for (const UiBatch::Run& run : batch.runs()) {
        if (run.inset >= 0) {
            const auto i = static_cast<std::size_t>(run.inset);
            if (!scene || !insetCameras || i >= insetCameras->size()) continue;
            const UiBatch::Inset& inset = batch.insets()[i];
            // Copied, because the viewport is replaced for this pass. In a window 720 high, an
            // inset from y = 100 to 300 starts at 1 - 300/720 = 0.583 from the bottom.
            CameraView camera = (*insetCameras)[i];
            const glm::vec2 size(m_size);
            // Window pixels from the top left to viewport shares from the bottom left.
            camera.viewport = {inset.min.x / size.x, 1 - inset.max.y / size.y,
                               (inset.max.x - inset.min.x) / size.x, (inset.max.y - inset.min.y) / size.y};
            // Insets are drawn without shadows, so the light matrix goes unused. The pass clears
            // only inside its own box, leaving the UI around it alone.
            drawPass(*scene, camera, glm::mat4(1.0f), false);
            // The pass changed program, vertex array, blending, depth test and viewport, which the
            // following runs depend on. Its scissor box is still set, but each run sets or
            // disables that itself.
            beginUi(batch);
            continue;
        }
        if (run.clip) {
            const glm::vec4& c = *run.clip;
            // An empty clip box shows nothing, and glScissor raises an error for a negative size.
            if (c.z <= c.x || c.w <= c.y) continue;
            // The clip holds left, top, right and bottom: in a window 720 high, a bottom edge of
            // 300 gives a scissor y of 420.
            glEnable(GL_SCISSOR_TEST);
            // Scissor boxes count from the bottom left.
            glScissor(static_cast<GLint>(c.x), static_cast<GLint>(static_cast<float>(m_size.y) - c.w),
                      static_cast<GLsizei>(c.z - c.x), static_cast<GLsizei>(c.w - c.y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, m_textures[run.texture < m_textures.size() ? run.texture : 0]);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++m_stats.drawCalls;
        m_stats.triangles += static_cast<int>(run.count / 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void Renderer::beginUi(const UiBatch& batch) {
    // UI quads all have the same depth, so drawing order alone decides what covers what.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, m_size.x, m_size.y);
    glUseProgram(m_uiProgram->id);
    glUniform2f(m_uiProgram->at("uScreen"), static_cast<float>(m_size.x), static_cast<float>(m_size.y));
    glUniform1i(m_uiProgram->at("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    // Uploaded once a frame; an inset in the middle of the UI only rebinds it.
    if (m_uiUploaded != &batch) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(UiVertex)),
                     batch.vertices().data(), GL_STREAM_DRAW);
        // Kept merely to compare addresses; the batch is not read through it.
        m_uiUploaded = &batch;
    }
}

// Blocks until the GPU has completed everything queued, so a time taken afterwards includes that
// work.
void Renderer::finish() {
    glFinish();
}

// Reads the framebuffer currently bound, at the size given to beginFrame, so it belongs after
// drawing and before the window swaps. The result is RGB with the top row first.
std::vector<std::uint8_t> Renderer::readPixels() const {
    const auto w = static_cast<std::size_t>(m_size.x), h = static_cast<std::size_t>(m_size.y);
    std::vector<std::uint8_t> bottomUp(w * h * 3), out(w * h * 3);
    // Rows are three bytes per pixel without padding. With the default alignment of 4, a width of
    // 5 would make 16-byte rows instead of 15 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL returns the bottom row first, while the picture wants the top one: with three rows, row 0
    // is copied from row 2.
    for (std::size_t row = 0; row < h; ++row)
        std::copy_n(bottomUp.data() + (h - 1 - row) * w * 3, w * 3, out.data() + row * w * 3);
    return out;
}

bool Renderer::writePng(const std::string& path, std::string* error) const {
    const auto pixels = readPixels();
    // A window without area counts as a failure, the same as a file that can't be written.
    if (m_size.x <= 0 || m_size.y <= 0 ||
        !stbi_write_png(path.c_str(), m_size.x, m_size.y, 3, pixels.data(), m_size.x * 3)) {
        if (error) *error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

} // namespace host
