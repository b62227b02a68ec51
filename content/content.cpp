// Registers the game's scenes and templates.
namespace content {}
