#include "tools/sample_scripts.h"

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/sample_world.h"

namespace {

// A script's lines in a form to read: characters as they are, <word> the
// sample's common word, and in braces a command: {name} {ends} {pause}
// {joins} {gold 015} {give 0x41} {or} {asks} {up} {down} {guards}
// {knows 2} (or {knows -} for 0xFF) {br} {runes} {key} {label 2} (0x90
// and label 2, beginning a label section) {jump 2} {test 40 2} (karma at
// least 40: label 2) {noop} {byte 0x9B}.
struct SampleScript {
    int dialogue;
    std::vector<const char*> lines;
    bool last_line_unended = false;
};

// One script for each file, in its table's order.
const std::vector<SampleScript> sample_scripts[4] = {
    {
        // Moonglow's weaver: OR lines, gold and food, a question reached
        // by a jump, a statement reached by a karma test.
        {1,
         {"Marta<the>Weaver", "a tall woman<with>a cane.", "Good day,{name}!",
          "I weave cloth{br}for<the>town<and>its<road>.", "Fare thee well.",
          "weav", "{or}", "clot", "{or}", "Loom", "My loom<is>older than<the>town.",
          "shar", "{or}", "Shards", "They glitter<in><the>sand{br}by<the><road>.",
          "coin", "Take these twenty coins.{gold 015}",
          "food", "Eat,{name}.{give 0x41}",
          "help", "{jump 1}",
          "vow", "{test 40 2}Prove thy worth first.",
          "{label 1}Wilt thou fetch my wool?", "A pity.",
          "y", "{or}", "yes", "Bless thee!{up}{up}",
          "n", "Then begone.{down}{ends}",
          "{label 2}Thou art worthy: take this key.{give 0x43}{noop}"}},
        // Moonglow's child: first words after the look, an empty greeting,
        // an empty job that goes on in a label, runes.
        {2,
         {"Pip", "a small child{br}{br}\"Hello there!\" she squeaks.", "", "{jump 1}", "Bye bye!",
          "rune", "My sign reads {runes}THE ROAD NORTH{runes}.",
          "tag", "Tag!{joins}",
          "{label 1}I play<in><the>square. Wilt thou play?", "Aww.",
          "y", "Catch me!{ends}",
          "n", "Meanie!"}},
        // Britain's bard: a name with its closing punctuation, a look
        // ending at a quote, pauses and keys, labels 2, 4 and 9 only.
        {3,
         {"Ayla<of><the>Road.", "a bard humming \"a tune\"", "Well met.",
          "I sing<about><the>old<road>.", "Sing well!",
          "song", "{pause}La la la...{key}{jump 4}",
          "shar", "Shards? I know a song of them.",
          "an ylem", "A word of magic, sevenfold.",
          "tale", "{jump 9}",
          "{label 2}So ends<the>tale.{noop}",
          "{label 4}Didst thou like it?", "Hmm.",
          "y", "Thou art kind.{up}",
          "n", "Then I sing no more.{ends}",
          "{label 9}Once<there>was a ship<of>gold...{pause}{jump 2}"}},
        // Britain's jester: the name asked before it is given, keywords
        // twice, an OR out of place, the guards.
        {4,
         {"Fennick\"{knows 1}{asks}", "a jester<in>bells", "Ha!{key}", "I jest<for><gold>.",
          "Ha ha!",
          "gold", "Gold! Gold!",
          "gold", "More gold!",
          "bell", "ring", "{or}", "My bells<are>loud<and>bright.",
          "stea", "Thief! Guards!{guards}{ends}",
          "joke", "{knows -}Who art thou, stranger?{asks}",
          "{label 1}Good to see thee again,{name}!"}},
        // Yew's beggar: an answer split by an extra NUL, a stray at the
        // start, karma up five times, commands in the shown lines.
        {5,
         {"Old Tom<the>Beggar", "a thin man<in>rags{noop}", "Alms?{pause}Alms?",
          "I beg<for><some><time>now.", "Bless thee.",
          "<friend>", "alms", "A coin,", "<friend>, for a poor man?",
          "give", "{up}{up}{up}{up}{up}Thou art generous!",
          "curs", "{down}Curses upon thee!"}},
        // Moonglow's rat, a creature that talks.
        {6,
         {"Squeak", "a rat<with>a clever eye", "", "I nibble.", "Squeak!",
          "chee", "Cheese! Give me cheese!",
          "cat", "{byte 0x9B}Eek!{byte 0x9C}{byte 0x9D}{byte 0x9E}{byte 0xFB}{byte 0xFC}{byte 0xFD}"}},
    },
    {
        // Fogsbane's keeper: a question whose "y" keyword is missing, a
        // grapple and a spyglass.
        {1,
         {"Harlan<the>Keeper", "a weathered man<with>a lamp", "Mind<the>stairs.",
          "I keep<the>light.", "Mind<the>rocks.",
          "lamp", "{jump 1}",
          "rope", "Take this.{give 0x46}",
          "glas", "See<the>far shore.{give 0x49}",
          "{label 1}Dost thou seek<the>lamp room?", "Suit thyself.",
          "Climb<the>stairs<to><the>top.",
          "n", "Then mind<the>rocks."}},
        // Iolo: he joins the party, asks on parting.
        {2,
         {"Iolo", "a cheerful bard\"", "Greetings,{name}.", "I make bows<and>songs.", "{jump 2}",
          "join", "{jump 1}",
          "bow", "A fine bow<is>a friend.",
          "{label 1}Shall I join thee?", "As thou wilt.",
          "y", "Gladly!{joins}",
          "n", "Another time, then.",
          "{label 2}Wilt thou return soon?", "Farewell then.",
          "y", "I shall wait.{ends}"}},
        // Iolo's horse, a creature that talks.
        {3,
         {"Starfire", "a horse<with>a white star", "Neigh.", "I carry<the>bard.", "",
          "oats", "Oats<are>good."}},
    },
    {
        // Lord British's jester: every item byte, among them the word codes
        // the game leaves empty.
        {1,
         {"Chuckles", "a jester<with>a crown<of>bells", "Hee hee!", "I amuse<the><Lord>.",
          "Hee!",
          "gift", "A badge!{give 0x4A} A skull key!{give 0x4B}",
          "arms", "A blade{give 0x08}and another{give 0x1C}.",
          "odd", "Something{give 0x48}, and more{give 0x32}.",
          "test", "{test 0x08 10}{test 0x1C 10}{test 0x32 10}{test 0x48 10}Not yet.",
          "{label 10}Thou hast passed!{up}"}},
        // The prisoners of the cellar, two of them on one script: a
        // statement that ends the conversation, then a line no answer
        // reaches.
        {2,
         {"Grin", "a prisoner<in>chains", "Let me out!", "I wait.", "",
          "out", "{jump 1}",
          "stay", "{jump 2}",
          "{label 1}Begone,<friend>!{ends}", "I said begone.",
          "{label 2}Art thou still here?{noop}"}},
        // Blackthorn: the guards, a label reached by 0x8C.
        {3,
         {"Blackthorn", "a stern man<in>black robes", "Kneel.{jump 1}", "I rule here.", "Go.",
          "knee", "{knows 2}Who dares? Speak thy name!{asks}",
          "{label 1}Dost thou kneel?", "Guards!{guards}{ends}",
          "y", "Good.{down}",
          "{label 2}Ah,{name}. Thou again."}},
        // The palace's daemon, a creature that talks.
        {4,
         {"Zarth", "a daemon<with>burning eyes", "Mortal!", "", "",
          "soul", "Thy soul<is>not<for>sale? Pity.{down}{down}"}},
    },
    {
        // Serpent's Hold's knight: karma tests on the word codes the game
        // leaves empty, a last line without its NUL.
        {1,
         {"Sir Dorn<of><the><keep>", "a knight<in>plate", "Hail.", "I guard<the>hold.", "Hail.",
          "vale", "{test 0x41 1}{test 0x43 1}{test 0x46 1}{test 0x49 1}{test 0x4A 1}{test 0x4B 1}"
          "Thou art not yet ready.",
          "{label 1}Then go forth!{noop}"},
         true},
        // The Lycaeum's sage: runes, a look that asks at once.
        {2,
         {"Mordra", "a wise woman{br}{jump 1}", "Seek wisdom.", "I teach<the>young.", "",
          "word", "The word<is>{runes}VERITAS{runes}.",
          "3rd", "The third<road>leads<to><the><keep>.",
          "{label 1}Seekest thou<the>truth?", "Then seek it.",
          "y", "Read<the>runes:{br}{runes}TRUTH{runes}."}},
        // Serpent's Hold's wizard: an empty greeting and job, the job
        // going on in a label.
        {3,
         {"Sir Kel", "a young knight", "", "{jump 1}", "",
          "watc", "I stand watch.",
          "{label 1}I stand watch<for><the><Lord>.{noop}"}},
    },
};

int word_code(const std::string& word)
{
    static const std::array<std::string, 129> words = sample_common_words();
    for (std::size_t code = 1; code < words.size(); ++code)
        if (words[code] == word)
            return static_cast<int>(code);
    throw std::invalid_argument("the sample's words have no \"" + word + "\"");
}

constexpr int first_label_byte = 0x90;

std::uint8_t byte_of(int value)
{
    if (value < 0 || value > 0xFF)
        throw std::invalid_argument("a byte of a sample script out of range");
    return static_cast<std::uint8_t>(value);
}

int number(const std::string& text)
{
    return std::stoi(text, nullptr, 0);
}

struct Command {
    const char* name;
    std::uint8_t byte;
};

constexpr Command commands[] = {
    {"name", 0x81},   {"ends", 0x82}, {"pause", 0x83}, {"joins", 0x84}, {"or", 0x87},
    {"asks", 0x88},   {"up", 0x89},   {"down", 0x8A},  {"guards", 0x8B}, {"br", 0x8D},
    {"runes", 0x8E},  {"key", 0x8F},  {"noop", 0xFF},
};

void put_command(const std::string& text, TownBytes* bytes)
{
    std::istringstream parts(text);
    std::string what;
    std::string first;
    std::string second;
    parts >> what >> first >> second;
    for (const Command& command : commands)
        if (what == command.name) {
            bytes->push_back(command.byte);
            return;
        }
    if (what == "gold") {
        bytes->push_back(0x85);
        for (char digit : first)
            bytes->push_back(byte_of(0x80 + digit));
    } else if (what == "give") {
        bytes->insert(bytes->end(), {0x86, byte_of(number(first))});
    } else if (what == "knows") {
        bytes->insert(bytes->end(),
                      {0x8C, first == "-" ? std::uint8_t{0xFF}
                                          : byte_of(first_label_byte + number(first))});
    } else if (what == "label") {
        bytes->insert(bytes->end(), {0x90, byte_of(first_label_byte + number(first))});
    } else if (what == "jump") {
        bytes->push_back(byte_of(first_label_byte + number(first)));
    } else if (what == "test") {
        bytes->insert(bytes->end(),
                      {0xFE, byte_of(number(first)), byte_of(first_label_byte + number(second))});
    } else if (what == "byte") {
        bytes->push_back(byte_of(number(first)));
    } else {
        throw std::invalid_argument("no command {" + text + "} in the sample's scripts");
    }
}

TownBytes script_line(const std::string& text)
{
    TownBytes bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '<' && c != '{') {
            bytes.push_back(byte_of(0x80 + c));
            continue;
        }
        const std::size_t end = text.find(c == '<' ? '>' : '}', i);
        if (end == std::string::npos)
            throw std::invalid_argument("an open word or command in \"" + text + "\"");
        const std::string inside = text.substr(i + 1, end - i - 1);
        if (c == '<')
            bytes.push_back(byte_of(word_code(inside)));
        else
            put_command(inside, &bytes);
        i = end;
    }
    return bytes;
}

}  // namespace

TownBytes make_sample_talk(int group)
{
    std::vector<TlkScript> coded;
    for (const SampleScript& script : sample_scripts[group]) {
        TlkScript lines{script.dialogue, {}, script.last_line_unended};
        for (const char* line : script.lines)
            lines.lines.push_back(script_line(line));
        coded.push_back(lines);
    }
    return build_talk_file(coded);
}
