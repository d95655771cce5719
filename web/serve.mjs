// Serves a folder of static files on 127.0.0.1 and prints the address.
//   node serve.mjs FOLDER PORT
import { startServer } from './server.mjs';

const [folder, port = '8080'] = process.argv.slice(2);
startServer(folder, Number(port)).then(
  (server) => console.log(`The page: http://127.0.0.1:${server.address().port}/`),
  (error) => {
    console.error(`serve.mjs: ${error.message}`);
    process.exit(1);
  },
);
